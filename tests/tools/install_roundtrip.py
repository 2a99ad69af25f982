#!/usr/bin/env python3
"""Installs the built application into a scratch prefix and removes it again.

Usage: install_roundtrip.py INSTALL_SCRIPT BUILD_DIR
"""
import configparser
import os
import subprocess
import sys
import tempfile


def main():
    script, build = sys.argv[1], sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        prefix = os.path.join(scratch, "prefix with space")
        subprocess.run([script, "install", build, prefix], check=True, capture_output=True)
        entry = configparser.ConfigParser(interpolation=None)
        entry.read(os.path.join(prefix, "share/applications/orvane-rs.desktop"))
        desktop = entry["Desktop Entry"]
        program = desktop.get("Exec", "")
        if program != os.path.join(prefix, "bin/orvane-rs") or desktop.get("Icon") != "orvane-rs":
            failures.append(f"desktop entry: Exec={program!r} Icon={desktop.get('Icon')!r}")
        for size in ("16x16", "32x32", "48x48", "128x128", "256x256", "scalable"):
            icon = os.path.join(prefix, "share/icons/hicolor", size, "apps",
                                "orvane-rs.svg" if size == "scalable" else "orvane-rs.png")
            if not os.path.isfile(icon):
                failures.append(f"missing icon {size}")
        # The installed program finds the content pack beside itself, with no
        # build folder to fall back on.
        data = os.path.join(scratch, "data")
        run = subprocess.run([program, "--headless", "--bootstrap", "--data-dir", data], capture_output=True,
                             text=True, timeout=120, env={**os.environ, "ORVANE_RESOURCES": ""},
                             cwd=scratch)
        if run.returncode != 0 or "launchIssue: none" not in run.stdout:
            failures.append(f"installed program: exit {run.returncode}, {run.stdout[:200]!r} {run.stderr[:200]!r}")
        subprocess.run([script, "uninstall", prefix], check=True, capture_output=True)
        left = [os.path.join(folder, name) for folder, _, names in os.walk(prefix) for name in names]
        if left:
            failures.append(f"left after uninstall: {left[:5]}")
        wrong = subprocess.run([script, "install", build, "relative/prefix"], capture_output=True)
        if wrong.returncode != 2:
            failures.append(f"a relative prefix was accepted (exit {wrong.returncode})")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
