#!/usr/bin/env python3
"""Checks orvane-lesson-view: --screenshot writes a PNG of a bundled lesson
for every scene id it is given, and an unknown --scene ends with 2 naming it.

Usage: lesson_view.py EXECUTABLE
"""
import os
import subprocess
import sys
import tempfile


def run(executable, arguments):
    return subprocess.run([executable, *arguments], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                          timeout=60, env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})


def main():
    executable = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for arguments in ([], ["--scene", "zulrah-phases", "--tick", "9", "--light"]):
            out = os.path.join(folder, "lesson.png")
            answer = run(executable, [*arguments, "--screenshot", out])
            if answer.returncode != 0:
                failures.append(f"{arguments}: exit {answer.returncode}, stderr {answer.stderr[:200]!r}")
                continue
            with open(out, "rb") as image:
                if image.read(8) != b"\x89PNG\r\n\x1a\n":
                    failures.append(f"{arguments}: not a PNG")
            os.remove(out)
    answer = run(executable, ["--scene", "no-such-lesson", "--screenshot", os.devnull])
    if answer.returncode != 2 or "no-such-lesson" not in answer.stderr:
        failures.append(f"unknown scene: exit {answer.returncode}, stderr {answer.stderr[:200]!r}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
