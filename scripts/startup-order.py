#!/usr/bin/env python3
"""Writes cmake/startup-order.txt: the functions of orvane-rs that run from
launch until the window idles, which the optimised builds link first.

Usage: scripts/startup-order.py BUILD_DIR [STORE ...]

Without that order the linker scatters those functions over the whole text of
the executable, and since the kernel maps code in 64-KiB runs, starting up
touches most of it (7 MiB of 9). Linked together they fit in about 2 MiB.

Each start runs the real executable under valgrind's callgrind on an X display
of its own (Xvfb), as a player's desktop runs it: a first run on an empty
folder, the preview with its sample data, and one run over a copy of each
STORE given (a player.db with a profile and history, such as the histories
`make bench` caches in BUILD_DIR/bench-history). Once the process has used
no processor time for a while, what it ran is dumped and the process is
stopped. The functions are written as the linker's symbol names, in the order
callgrind first lists them; a name the build no longer has is ignored by the
linker, so the list ages gently between runs of this script.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from xdisplay import start_x_display

QUIET_SECONDS = 12
LONGEST_START_SECONDS = 600
ORDER_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake", "startup-order.txt")
HEADER = ("# Functions of orvane-rs that run from launch until the window idles, linked\n"
          "# first in optimised builds. Written by scripts/startup-order.py; do not edit.\n")


def processor_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def wait_until_idle(process):
    """Returns once the process has used no processor time for QUIET_SECONDS."""
    deadline = time.monotonic() + LONGEST_START_SECONDS
    last, quiet_since = -1, time.monotonic()
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise RuntimeError(f"orvane-rs exited early with {process.returncode}")
        ticks = processor_ticks(process.pid)
        if ticks != last:
            last, quiet_since = ticks, time.monotonic()
        elif time.monotonic() - quiet_since >= QUIET_SECONDS:
            return
        time.sleep(1)
    raise RuntimeError("orvane-rs did not settle")


def profile(executable, arguments, display, out_dir, label):
    """Runs one start under callgrind; returns the profile files it wrote."""
    with tempfile.TemporaryDirectory(prefix="orvane-startup-order-") as home:
        env = dict(os.environ, HOME=home, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_DATA_HOME=os.path.join(home, ".local", "share"))
        env.pop("WAYLAND_DISPLAY", None)
        prefix = os.path.join(out_dir, f"{label}.callgrind")
        command = ["valgrind", "--tool=callgrind", "--dump-line=no", f"--callgrind-out-file={prefix}.%p", executable]
        process = subprocess.Popen(command + arguments, env=env, cwd=home,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_until_idle(process)
            subprocess.run(["callgrind_control", "--dump", str(process.pid)], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=home)
            time.sleep(2)
        finally:
            process.send_signal(signal.SIGKILL)
            process.wait()
    return sorted(os.path.join(out_dir, name) for name in os.listdir(out_dir) if name.startswith(f"{label}.callgrind"))


def executed_functions(profile_file, executable_name):
    """The demangled names of the executable's functions a profile ran, in order."""
    objects, functions, current, names = {}, {}, None, []
    pattern = re.compile(r"(c?ob|c?fn)=\((\d+)\)(?: (.*))?$")
    with open(profile_file, errors="replace") as lines:
        for line in lines:
            match = pattern.match(line.rstrip("\n"))
            if not match:
                continue
            kind, number, name = match.groups()
            table = objects if kind.endswith("ob") else functions
            if name:
                table[number] = name
            if kind == "ob":
                current = objects[number]
            elif kind == "fn" and current.endswith("/" + executable_name):
                names.append(re.sub(r"'\d+$", "", functions[number]))
    return names


def symbol_names(executable):
    """Demangled name -> the linker's names of the executable's text symbols."""
    # Unsorted, so both listings keep the symbol table's order line for line.
    raw = subprocess.run(["nm", "-p", "--defined-only", executable], capture_output=True, text=True, check=True).stdout
    plain = subprocess.run(["nm", "-p", "-C", "--defined-only", executable], capture_output=True, text=True, check=True).stdout
    names = {}
    for mangled, demangled in zip(raw.splitlines(), plain.splitlines()):
        mangled_fields, demangled_fields = mangled.split(" ", 2), demangled.split(" ", 2)
        if len(mangled_fields) == 3 and mangled_fields[1] in "tTwW":
            names.setdefault(demangled_fields[2], []).append(mangled_fields[2])
    return names


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    for tool in ("valgrind", "callgrind_control", "nm"):
        if shutil.which(tool) is None:
            print(f"startup-order: {tool} is needed", file=sys.stderr)
            return 1
    build = sys.argv[1]
    stores = sys.argv[2:]
    executable = os.path.abspath(os.path.join(build, "src", "app", "orvane-rs"))
    server, display = start_x_display()
    if server is None:
        print("startup-order: Xvfb did not start", file=sys.stderr)
        return 1
    ordered, seen = [], set()
    try:
        with tempfile.TemporaryDirectory(prefix="orvane-startup-profiles-") as out_dir:
            starts = [("first-run", None, []), ("preview", None, ["--preview"])]
            starts += [(f"store-{index}", store, []) for index, store in enumerate(stores)]
            for label, store, extra in starts:
                with tempfile.TemporaryDirectory(prefix="orvane-startup-data-") as data:
                    if store:
                        shutil.copyfile(store, os.path.join(data, "player.db"))
                    arguments = extra if extra else ["--data-dir", data]
                    files = profile(executable, arguments, display, out_dir, label)
                    for file in files:
                        for name in executed_functions(file, os.path.basename(executable)):
                            if name not in seen:
                                seen.add(name)
                                ordered.append(name)
                    print(f"startup-order: {label}: {len(files)} profile(s), {len(ordered)} functions so far")
    finally:
        server.terminate()
        server.wait()
    symbols = symbol_names(executable)
    lines = [symbol for name in ordered for symbol in symbols.get(name, [])]
    with open(ORDER_FILE, "w") as out:
        out.write(HEADER)
        out.write("\n".join(lines) + "\n")
    print(f"startup-order: wrote {len(lines)} symbols to {os.path.normpath(ORDER_FILE)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
