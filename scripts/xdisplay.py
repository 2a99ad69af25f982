"""An X display of its own for the scripts that run the real window: a player's
desktop as far as the application can tell, GL included."""
import os
import shutil
import subprocess


def start_x_display():
    """An Xvfb on a display it picks itself, and that display's name; (None,
    None) without Xvfb or when it did not start."""
    xvfb = shutil.which("Xvfb")
    if xvfb is None:
        return None, None
    read_end, write_end = os.pipe()
    server = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as number:
        display = number.readline().strip()
    if not display:
        server.terminate()
        server.wait()
        return None, None
    return server, ":" + display
