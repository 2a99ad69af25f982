#!/usr/bin/env python3
"""Checks how one executable answers for its options.

Usage: command_line_usage.py EXECUTABLE [WRONG ARGUMENTS...]

`--help` must print the usage on standard output and end with 0; each wrong
argument list (always `--no-such-option`, plus any given, separated by `,`)
must print the usage on standard error, nothing on standard output, and end
with 2. Nothing may wait for input or a window.
"""
import os
import subprocess
import sys


def run(executable, arguments):
    return subprocess.run([executable, *arguments], stdin=subprocess.DEVNULL, capture_output=True,
                          text=True, timeout=30, env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})


def main():
    executable = sys.argv[1]
    name = os.path.basename(executable)
    usage = f"Usage: {name}"
    wrong = [["--no-such-option"]]
    if len(sys.argv) > 2:
        wrong += [group.split() for group in " ".join(sys.argv[2:]).split(",")]
    failures = []
    for help_flag in ("--help", "-h"):
        answer = run(executable, [help_flag])
        if answer.returncode != 0 or not answer.stdout.startswith(usage) or answer.stderr:
            failures.append(f"{help_flag}: exit {answer.returncode}, stdout {answer.stdout[:80]!r}, "
                            f"stderr {answer.stderr[:80]!r}")
    for arguments in wrong:
        answer = run(executable, arguments)
        if answer.returncode != 2 or usage not in answer.stderr or answer.stdout:
            failures.append(f"{' '.join(arguments)}: exit {answer.returncode}, stdout {answer.stdout[:80]!r}, "
                            f"stderr {answer.stderr[:80]!r}")
    for failure in failures:
        print(f"{name} {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
