#!/usr/bin/env python3
"""A long companion journal at start-up, as a player's machine has it: the
application (window open) starts over a 50,000-line journal while Dink posts
arrive, and is stopped with SIGTERM once the journal is read.

Usage: bench/journal-backlog.py BUILD_DIR [LINES]

Prints, from one run by the wall clock:
- the posts' answer times while the journal is read, beside the same posts'
  answer times once it is read (the anchor, same process, same store);
- the resident size while reading, beside the same application's idle size
  over an empty journal (the anchor);
- how long the journal took, whether every line was stored in file order,
  and how long SIGTERM took to end the process;
- a second start over the same journal: lines read again (0 expected).
Posts are answered 204 when stored; any other answer is counted.
The run ends each process it starts; nothing is left running.
"""
import http.client
import json
import os
import signal
import socket
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
from xdisplay import start_x_display  # noqa: E402

APP_ID = "io.orvane.OrvaneRS"
SETTLE_SECONDS = 8
# The read is watched for at most this long (so that `make bench` finishes);
# a journal not read by then is reported as such, with how much was stored.
READ_LIMIT_SECONDS = 240
POST_EVERY_SECONDS = 0.25


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def journal_line(number):
    line = json.dumps({"type": "CHAT", "category": "core", "id": f"bench-chat-{number:06}", "rsn": "Bench Player",
                       "data": {"message": "x" * 120}}, separators=(",", ":"))
    return line.ljust(220) + "\n"


def stored_journal_numbers(data):
    """The journal events' numbers in the order they were written. Read without
    taking SQLite's file lock: a reader's lock would make the application's
    own writes fail with "database is locked" while it holds it."""
    db = sqlite3.connect(f"file:{os.path.join(data, 'player.db')}?mode=ro&nolock=1", uri=True, timeout=10)
    try:
        rows = db.execute("SELECT external_id FROM event WHERE source != 'dink' ORDER BY rowid").fetchall()
    except sqlite3.DatabaseError:
        return None
    finally:
        db.close()
    return [int(row[0].rsplit("-", 1)[1]) for row in rows if row[0] and row[0].startswith("bench-chat-")]


def prepare_store(build, data, port):
    subprocess.run([os.path.join(build, "src", "app", "orvane-rs"), "--headless", "--data-dir", data],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    db = sqlite3.connect(os.path.join(data, "player.db"))
    db.execute("INSERT OR REPLACE INTO app_setting (key, value_json) VALUES ('dink_listener_port', ?)", (str(port),))
    db.commit()
    db.close()


def dink_token(data, deadline):
    path = os.path.join(data, "IngestTokens", APP_ID + ".dink")
    while time.monotonic() < deadline:
        if os.path.exists(path):
            with open(path) as file:
                token = file.read().strip()
            if token:
                return token
        time.sleep(0.1)
    raise RuntimeError("no Dink token file (is a desktop keyring holding it?)")


def post(port, token, number):
    body = json.dumps({"playerName": "Bench Player", "type": "CHAT", "content": f"post {number}",
                       "extra": {"type": "GAMEMESSAGE", "message": f"bench post {number}"}})
    started = time.monotonic()
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=60)
    try:
        connection.request("POST", f"/ingest/dink/{token}", body=body, headers={"Content-Type": "application/json"})
        status = connection.getresponse().status
    except OSError:
        status = 0
    finally:
        connection.close()
    return status, (time.monotonic() - started) * 1000.0


def listening(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=0.5):
            return True
    except OSError:
        return False


def start_app(build, data, home, env):
    return subprocess.Popen([os.path.join(build, "src", "app", "orvane-rs"), "--data-dir", data],
                            env=dict(env, HOME=home), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stop(process):
    started = time.monotonic()
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=60)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return None
    return (time.monotonic() - started) * 1000.0


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def idle_rss(build, env):
    with tempfile.TemporaryDirectory(prefix="orvane-journal-idle-") as home:
        data = os.path.join(home, "data")
        prepare_store(build, data, free_port())
        os.makedirs(os.path.join(home, ".runelite", "orvane-rs"))
        open(os.path.join(home, ".runelite", "orvane-rs", "events.ndjson"), "w").close()
        process = start_app(build, data, home, env)
        try:
            time.sleep(SETTLE_SECONDS)
            return resident_mib(process.pid)
        finally:
            stop(process)


def write_journal(home, lines):
    """The companion journal of `lines` lines where the application reads it under `home`."""
    journal = os.path.join(home, ".runelite", "orvane-rs", "events.ndjson")
    os.makedirs(os.path.dirname(journal))
    with open(journal, "w") as file:
        for number in range(lines):
            file.write(journal_line(number))
    return journal


def sigterm_while_reading(build, lines, env):
    """How long SIGTERM takes to end the application while it reads the journal."""
    with tempfile.TemporaryDirectory(prefix="orvane-journal-sigterm-") as home:
        data = os.path.join(home, "data")
        port = free_port()
        prepare_store(build, data, port)
        write_journal(home, lines)
        process = start_app(build, data, home, env)
        try:
            started = time.monotonic()
            while not listening(port) and time.monotonic() - started < 60:
                time.sleep(0.05)
            time.sleep(5)
            stored = len(stored_journal_numbers(data) or [])
        except BaseException:
            process.kill()
            process.wait()
            raise
        return stop(process), stored


def measure(build, lines, env, platform):
    idle = idle_rss(build, env)
    sigterm_reading_ms, stored_at_sigterm = sigterm_while_reading(build, lines, env)
    with tempfile.TemporaryDirectory(prefix="orvane-journal-backlog-") as home:
        data = os.path.join(home, "data")
        port = free_port()
        prepare_store(build, data, port)
        write_journal(home, lines)

        process = start_app(build, data, home, env)
        try:
            started = time.monotonic()
            token = dink_token(data, started + 60)
            while not listening(port):
                if time.monotonic() - started > 60:
                    raise RuntimeError("the listener never listened")
                time.sleep(0.05)
            during, statuses, peak = [], {}, 0.0
            numbers, sent = [], 0
            while time.monotonic() - started < READ_LIMIT_SECONDS:
                status, millis = post(port, token, sent)
                sent += 1
                during.append(millis)
                statuses[status] = statuses.get(status, 0) + 1
                peak = max(peak, resident_mib(process.pid))
                if sent % 20 == 0:
                    numbers = stored_journal_numbers(data) or numbers
                    if len(numbers) >= lines:
                        break
                time.sleep(POST_EVERY_SECONDS)
            read_seconds = time.monotonic() - started
            numbers = stored_journal_numbers(data) or numbers
            after = []
            for extra in range(20):
                status, millis = post(port, token, sent + extra)
                after.append(millis)
                statuses[status] = statuses.get(status, 0) + 1
                time.sleep(POST_EVERY_SECONDS)
            time.sleep(3)  # the last batch's position is kept
            sigterm_ms = stop(process)
        except BaseException:
            process.kill()
            process.wait()
            raise

        # A second start over the same journal reads nothing again.
        before = len(stored_journal_numbers(data) or [])
        again = start_app(build, data, home, env)
        try:
            time.sleep(SETTLE_SECONDS)
        finally:
            stop(again)
        read_again = len(stored_journal_numbers(data) or []) - before

    in_order = numbers == list(range(lines))
    others = {status: count for status, count in statuses.items() if status != 204}
    finished = "yes" if len(numbers) >= lines else f"no, stopped watching after {READ_LIMIT_SECONDS} s"
    print(f"JournalBacklog  platform={platform}  lines={lines}  stored={len(numbers)}  in_file_order={in_order}  "
          f"read_s={read_seconds:.1f}  read_finished={finished}  read_again_on_restart={read_again}")
    print(f"JournalBacklog  platform={platform}  posts_while_reading={len(during)}  "
          f"p50_ms={statistics.median(during):.1f}  p95_ms={percentile(during, 0.95):.1f}  max_ms={max(during):.1f}  "
          f"anchor_posts_after_reading_p50_ms={statistics.median(after):.1f}  max_ms={max(after):.1f}  "
          f"answers_other_than_204={others or 0}")
    print(f"JournalBacklog  platform={platform}  rss_peak_while_reading_MiB={peak:.1f}  "
          f"anchor_idle_rss_MiB={idle:.1f}  peak_over_idle={peak / idle:.2f}  "
          f"sigterm_exit_ms={'did not exit in 60 s' if sigterm_ms is None else f'{sigterm_ms:.0f}'}")
    print(f"JournalBacklog  platform={platform}  sigterm_while_reading_exit_ms="
          f"{'did not exit in 60 s' if sigterm_reading_ms is None else f'{sigterm_reading_ms:.0f}'}  "
          f"lines_stored_when_signalled={stored_at_sigterm}")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    build = sys.argv[1]
    lines = int(sys.argv[2]) if len(sys.argv) > 2 else 50_000
    server, display = start_x_display()
    if server is None:
        measure(build, lines, dict(os.environ, QT_QPA_PLATFORM="offscreen"), "offscreen")
        return 0
    try:
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=display)
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        measure(build, lines, env, "xcb")
    finally:
        server.terminate()
        server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
