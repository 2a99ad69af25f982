#!/usr/bin/env python3
"""Checks that an optimised orvane-rs was linked in start-up order: the
functions cmake/startup-order.txt lists sit together at the front of the
executable's text, before every function it does not list.

Usage: scripts/check-startup-order.py EXECUTABLE

Fails when the order was not applied (a build change dropped the linker
option, or functions lost their own sections), and when the list has aged so
far that the executable has fewer than half of its functions; then run
scripts/startup-order.py again.
"""
import os
import subprocess
import sys

ORDER_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake", "startup-order.txt")
LEAST_SHARE_FOUND = 0.5
MOST_UNLISTED_SHARE = 0.2


def listed_symbols():
    with open(ORDER_FILE) as lines:
        return {line.strip() for line in lines if line.strip() and not line.startswith("#")}


def text_symbols(executable):
    """Address and size of every sized function symbol."""
    listing = subprocess.run(["nm", "-S", "--defined-only", executable], capture_output=True, text=True,
                             check=True).stdout
    symbols = {}
    for line in listing.splitlines():
        fields = line.split()
        if len(fields) == 4 and fields[2] in "tTwW" and int(fields[1], 16) > 0:
            symbols[fields[3]] = (int(fields[0], 16), int(fields[1], 16))
    return symbols


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    listed = listed_symbols()
    symbols = text_symbols(sys.argv[1])
    found = [address for name, (address, _) in symbols.items() if name in listed]
    share = len(found) / len(listed) if listed else 0.0
    print(f"startup order: {len(found)} of {len(listed)} listed functions are in the executable ({share:.0%})")
    if share < LEAST_SHARE_FOUND:
        print("startup order: the list has aged; run scripts/startup-order.py BUILD_DIR again", file=sys.stderr)
        return 1
    first, last, addresses = min(found), max(found), set(found)
    # Unlisted code inside the listed block. A little is expected: a thunk or
    # an alias shares its function's section, so listing one brings the other.
    # Without the order the block spans the whole text and is mostly unlisted.
    unlisted = sum(size for name, (address, size) in symbols.items()
                   if name not in listed and first <= address < last and address not in addresses)
    block = last - first
    print(f"startup order: the listed functions span {block / 1024:.0f} KiB, "
          f"{unlisted / max(block, 1):.0%} of it unlisted code")
    if unlisted > MOST_UNLISTED_SHARE * block:
        print("startup order: not applied; the listed functions are scattered over the text", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
