#!/usr/bin/env python3
"""Idle memory: resident size of the application after start-up, beside a
bare Qt Widgets window measured in the same run (the anchor).

Usage: bench/idle-memory.py BUILD_DIR [STORE]
STORE is an optional player.db to start with (for example one of the cached
histories the benchmarks build); without it the application starts empty.
Both processes run on the offscreen platform and then, where Xvfb is
installed, on an X display of their own as a player's desktop runs them (an
X display also offers GL, so a context made at start-up shows there). Each is
given a fixed time to settle and is then stopped; nothing is left running.
On the X display each window is then also resized through a dozen sizes, as a
player drags its corner, and measured once it has settled again: pictures
cached per size would stay behind.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
from xdisplay import start_x_display  # noqa: E402

SETTLE_SECONDS = 8
RESIZE_STEPS = [(1300 + 50 * step, 650 + 25 * step) for step in range(13)]


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    raise RuntimeError("no VmRSS for the process")


def resize_through_sizes(pid, env):
    """Drags the process's window through RESIZE_STEPS; False without xdotool."""
    xdotool = shutil.which("xdotool")
    if xdotool is None:
        return False
    found = subprocess.run([xdotool, "search", "--pid", str(pid), "--onlyvisible"], env=env,
                           capture_output=True, text=True)
    windows = found.stdout.split()
    if not windows:
        return False
    for width, height in RESIZE_STEPS:
        subprocess.run([xdotool, "windowsize", windows[0], str(width), str(height)], env=env, check=True)
        time.sleep(0.4)
    return True


def settled_rss(command, env, resize=False):
    """The settled resident size and, when `resize` is asked and possible, the
    one after resizing the window through RESIZE_STEPS (else None)."""
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(SETTLE_SECONDS)
        if process.poll() is not None:
            raise RuntimeError(f"{command[0]} exited early with {process.returncode}")
        settled = resident_mib(process.pid)
        resized = None
        if resize and resize_through_sizes(process.pid, env):
            time.sleep(SETTLE_SECONDS)
            resized = resident_mib(process.pid)
        return settled, resized
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


RUNS = 3


def median(values):
    ordered = sorted(values)
    return ordered[len(ordered) // 2]


def measure(build, store, env, platform):
    """The median of RUNS starts of each program: one start's figure swings
    with what the allocator and the display happened to do."""
    resize = platform == "xcb"
    samples = {"bare": [], "bare_resized": [], "app": [], "app_resized": []}
    for _ in range(RUNS):
        with tempfile.TemporaryDirectory(prefix="orvane-idle-memory-") as data:
            run_env = dict(env, HOME=data)
            if store:
                shutil.copyfile(store, os.path.join(data, "player.db"))
            bare, bare_resized = settled_rss([os.path.join(build, "bench", "orvane_bare_window")], run_env, resize)
            app, app_resized = settled_rss([os.path.join(build, "src", "app", "orvane-rs"), "--data-dir", data],
                                           run_env, resize)
        samples["bare"].append(bare)
        samples["app"].append(app)
        if bare_resized is not None and app_resized is not None:
            samples["bare_resized"].append(bare_resized)
            samples["app_resized"].append(app_resized)
    bare, app = median(samples["bare"]), median(samples["app"])
    print(f"IdleMemory  platform={platform}  runs={RUNS}  app_rss_MiB={app:.1f}  bare_window_rss_MiB={bare:.1f}  "
          f"app_over_bare={app / bare:.2f}  (medians)")
    if samples["app_resized"]:
        app_resized, bare_resized = median(samples["app_resized"]), median(samples["bare_resized"])
        print(f"IdleMemory  platform={platform}  after_resizing  app_rss_MiB={app_resized:.1f}  "
              f"bare_window_rss_MiB={bare_resized:.1f}  app_over_bare={app_resized / bare_resized:.2f}  "
              f"app_growth_MiB={app_resized - app:.1f}  bare_window_growth_MiB={bare_resized - bare:.1f}  (medians)")
    elif resize:
        print(f"IdleMemory  platform={platform}  after_resizing  skipped: no xdotool or no window found")


def content_pack_found(build):
    """The application finds its pack through ORVANE_RESOURCES or beside itself;
    without one it starts about 8 MiB smaller, a figure no player sees."""
    roots = [os.environ.get("ORVANE_RESOURCES", ""), os.path.join(build, "src", "app", "resources")]
    return any(root and os.path.isfile(os.path.join(root, "game.db")) for root in roots)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    build = sys.argv[1]
    store = sys.argv[2] if len(sys.argv) > 2 else None
    if not content_pack_found(build):
        print(f"IdleMemory  not measured: no content pack (game.db) beside {build}/src/app/orvane-rs; "
              "build the orvane_content_pack target first", file=sys.stderr)
        return 1
    measure(build, store, dict(os.environ, QT_QPA_PLATFORM="offscreen"), "offscreen")
    server, display = start_x_display()
    if server is None:
        print("IdleMemory  platform=xcb  skipped: no Xvfb")
        return 0
    try:
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=display)
        env.pop("WAYLAND_DISPLAY", None)
        measure(build, store, env, "xcb")
    finally:
        server.terminate()
        server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
