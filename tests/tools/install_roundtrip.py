#!/usr/bin/env python3
"""Installs the built application into a scratch prefix, starts it with the
checkout and the build folder out of reach, and removes it again.

Usage: install_roundtrip.py INSTALL_SCRIPT BUILD_DIR
"""
import configparser
import os
import shlex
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
        # The installed program finds every bundled resource beside itself with
        # the checkout and the build folder out of reach: each is hidden under
        # an empty file system in a mount namespace of the run's own.
        data = os.path.join(scratch, "data")
        hidden = [os.path.realpath(build), os.path.realpath(os.path.join(os.path.dirname(script), ".."))]
        mounts = " && ".join(f"mount -t tmpfs none {shlex.quote(folder)}" for folder in hidden)
        command = " ".join(shlex.quote(part) for part in [program, "--headless", "--bootstrap", "--data-dir", data])
        run = subprocess.run(["unshare", "--map-root-user", "--mount", "sh", "-c", f"{mounts} && exec {command}"],
                             capture_output=True, text=True, timeout=120,
                             env={**os.environ, "ORVANE_RESOURCES": ""}, cwd=scratch)
        if run.returncode != 0 or "launchIssue: none" not in run.stdout:
            failures.append(f"installed program: exit {run.returncode}, {run.stdout[:300]!r} {run.stderr[:300]!r}")
        resources = [line for line in run.stdout.splitlines() if line.startswith("resource ")]
        if not resources:
            failures.append("installed program listed no bundled resources")
        installed = os.path.join(prefix, "lib/orvane-rs/resources") + os.sep
        for line in resources:
            name, _, where = line[len("resource "):].partition(": ")
            if not where.startswith(installed):
                failures.append(f"bundled resource {name} not found in the install: {where}")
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
