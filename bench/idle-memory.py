#!/usr/bin/env python3
"""Idle memory: resident size of the application once it has settled after a
tour of its screens, beside a bare Qt Widgets window measured in the same run
(the anchor), with an empty store and with 100,000 and 300,000 stored events.

Usage: bench/idle-memory.py BUILD_DIR [EVENTS ...]
EVENTS are the store sizes (default 0 100000 300000). 0 is a store holding
only the active profile; a larger one is the build's cached history of that
many events (BUILD_DIR/bench-history, which the window benchmark of
`make bench` fills); a size not cached there is reported as not measured.

On an X display of its own (Xvfb) each start waits until the application has
used no processor time for a while, opens every destination through the
command palette as a player clicking through would, and is measured once it
has settled again; over the first store the window is then dragged through
a dozen sizes, as a player drags its corner, and measured again (pictures
cached per size would stay behind). Without Xvfb or xdotool the offscreen platform is measured at
start-up only. Every figure is the median of RUNS starts; nothing is left
running. Each start listens on a free port of its own.
"""
import fcntl
import os
import shutil
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
from xdisplay import start_x_display  # noqa: E402

RUNS = 3
SIZES = [0, 100_000, 300_000]
SETTLE_SECONDS = 3
QUIET_SECONDS = 2
LONGEST_START_SECONDS = 180
RESIZE_STEPS = [(1300 + 50 * step, 650 + 25 * step) for step in range(13)]
# The sidebar's destinations by their palette entries, Today last.
TOUR = ["Open Sessions", "Open Tools", "Open Plans", "Open Goals", "Open Library", "Open Account",
        "Open Settings", "Open Today"]
PROFILE_ROW = ("INSERT INTO profile (id, name, rsn, account_type, is_active, archived, created_at, updated_at) "
               "VALUES ('bench', 'Bench Player', 'Bench Player', 'main', 1, 0, "
               "'2026-01-01T00:00:00Z', '2026-01-01T00:00:00Z')")


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    raise RuntimeError("no VmRSS for the process")


def processor_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def wait_until_idle(process):
    """Returns once the process has used no processor time for QUIET_SECONDS:
    a large store takes seconds to load, a fixed wait would measure it half-way."""
    deadline = time.monotonic() + LONGEST_START_SECONDS
    last, quiet_since = -1, time.monotonic()
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise RuntimeError(f"{process.args[0]} exited early with {process.returncode}")
        ticks = processor_ticks(process.pid)
        if ticks != last:
            last, quiet_since = ticks, time.monotonic()
        elif time.monotonic() - quiet_since >= QUIET_SECONDS:
            return
        time.sleep(0.5)
    raise RuntimeError(f"{process.args[0]} did not settle within {LONGEST_START_SECONDS} s")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def cached_store(build, events):
    return os.path.join(build, "bench-history", f"player-{events}-v4.db")


def prepare_data(build, events, data):
    """Puts the store of `events` events into the data folder, listening on a free port."""
    store = os.path.join(data, "player.db")
    if events == 0:
        subprocess.run([os.path.join(build, "src", "app", "orvane-rs"), "--headless", "--bootstrap",
                        "--data-dir", data], env=dict(os.environ, HOME=data), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    else:
        # The benchmarks change the cached stores only under this lock.
        with open(os.path.join(build, "bench-history", ".lock"), "a") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            shutil.copyfile(cached_store(build, events), store)
    with sqlite3.connect(store) as db:
        if events == 0:
            db.execute(PROFILE_ROW)
        db.execute("INSERT OR REPLACE INTO app_setting (key, value_json) VALUES ('dink_listener_port', ?)",
                   (str(free_port()),))
    db.close()


def xdotool(env, *arguments):
    return subprocess.run(["xdotool", *arguments], env=env, check=True, capture_output=True, text=True).stdout


def window_of(pid, env):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--pid", str(pid), "--onlyvisible"], env=env,
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.5)
    raise RuntimeError("the window did not show")


def tour_screens(window, env):
    for entry in TOUR:
        xdotool(env, "windowfocus", "--sync", window)
        xdotool(env, "key", "--clearmodifiers", "ctrl+k")
        time.sleep(0.4)
        xdotool(env, "type", "--delay", "10", entry)
        time.sleep(0.3)
        xdotool(env, "key", "Return")
        time.sleep(0.8)


def resize_through_sizes(window, env):
    for width, height in RESIZE_STEPS:
        xdotool(env, "windowsize", window, str(width), str(height))
        time.sleep(0.3)


def measure_start(command, env, tour, resize):
    """(settled, after the tour or None, after resizing or None), in MiB."""
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_until_idle(process)
        settled = resident_mib(process.pid)
        if env.get("QT_QPA_PLATFORM") != "xcb":
            return settled, None, None
        window = window_of(process.pid, env)
        toured = None
        if tour:
            tour_screens(window, env)
            wait_until_idle(process)
            time.sleep(SETTLE_SECONDS)
            toured = resident_mib(process.pid)
        if not resize:
            return settled, toured, None
        resize_through_sizes(window, env)
        wait_until_idle(process)
        time.sleep(SETTLE_SECONDS)
        return settled, toured, resident_mib(process.pid)
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def median(values):
    ordered = sorted(values)
    return ordered[len(ordered) // 2]


def measure(build, sizes, env, platform):
    """Per run: the bare window once, then the application over each store."""
    app = os.path.join(build, "src", "app", "orvane-rs")
    bare_settled, bare_resized = [], []
    samples = {events: {"settled": [], "toured": [], "resized": []} for events in sizes}
    for _ in range(RUNS):
        with tempfile.TemporaryDirectory(prefix="orvane-idle-memory-") as home:
            settled, _, resized = measure_start([os.path.join(build, "bench", "orvane_bare_window")],
                                                dict(env, HOME=home), tour=False, resize=True)
        bare_settled.append(settled)
        if resized is not None:
            bare_resized.append(resized)
        for events in sizes:
            with tempfile.TemporaryDirectory(prefix="orvane-idle-memory-") as data:
                prepare_data(build, events, data)
                # What resizing leaves behind does not hang on the store: measured once, on the smallest.
                settled, toured, resized = measure_start([app, "--data-dir", data], dict(env, HOME=data), tour=True,
                                                         resize=events == sizes[0])
            samples[events]["settled"].append(settled)
            if toured is not None:
                samples[events]["toured"].append(toured)
            if resized is not None:
                samples[events]["resized"].append(resized)
    bare = median(bare_settled)
    for events in sizes:
        app_settled = median(samples[events]["settled"])
        line = (f"IdleMemory  platform={platform}  stored_events={events}  runs={RUNS}  "
                f"app_started_MiB={app_settled:.1f}")
        if samples[events]["toured"]:
            toured = median(samples[events]["toured"])
            line += f"  app_after_tour_MiB={toured:.1f}  bare_window_MiB={bare:.1f}  app_over_bare={toured / bare:.2f}"
            if samples[events]["resized"]:
                resized, bare_after = median(samples[events]["resized"]), median(bare_resized)
                line += (f"  app_after_resizing_MiB={resized:.1f}  bare_window_after_resizing_MiB={bare_after:.1f}"
                         f"  app_growth_MiB={resized - toured:.1f}  bare_window_growth_MiB={bare_after - bare:.1f}")
        else:
            line += f"  bare_window_MiB={bare:.1f}  app_over_bare={app_settled / bare:.2f}"
        print(line + "  (medians)", flush=True)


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
    sizes = [int(size) for size in sys.argv[2:]] or SIZES
    if not content_pack_found(build):
        print(f"IdleMemory  not measured: no content pack (game.db) beside {build}/src/app/orvane-rs; "
              "build the orvane_content_pack target first", file=sys.stderr)
        return 1
    missing = [events for events in sizes if events and not os.path.isfile(cached_store(build, events))]
    for events in missing:
        print(f"IdleMemory  stored_events={events}  not measured: no cached store {cached_store(build, events)} "
              "(the window benchmark builds it)")
    sizes = [events for events in sizes if events not in missing]
    server, display = start_x_display()
    if server is None or shutil.which("xdotool") is None:
        print("IdleMemory  platform=xcb  skipped: no Xvfb or no xdotool; start-up only, offscreen")
        if server is not None:
            server.terminate()
            server.wait()
        measure(build, sizes, dict(os.environ, QT_QPA_PLATFORM="offscreen"), "offscreen")
        return 0
    try:
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=display)
        env.pop("WAYLAND_DISPLAY", None)
        measure(build, sizes, env, "xcb")
    finally:
        server.terminate()
        server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
