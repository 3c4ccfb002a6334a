#!/usr/bin/python3
"""The size keys as an X server delivers them.

Qt is offered one press of Ctrl with Shift and = (Ctrl+plus on a US keyboard) as several key
combinations at once, which no test on Qt's offscreen platform sees. So this starts a virtual X
display, the built game on it at 100 % in a data folder of its own, focuses its window and types
each size key with xdotool, as a player's keyboard does; every key must change the window's size
by one step.

  size_keys_check.py GAME RULE_FILE

Exits 0 when every key worked, 1 on any fault, 77 (skipped) when Xvfb or xdotool is missing.
Every wait has its own time limit.
"""

import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77

# (the key as xdotool names it, the table's width after it, in pixels)
PRESSES = [
    ("ctrl+plus", 1100),
    ("ctrl+minus", 1000),
    ("ctrl+shift+equal", 1100),
    ("ctrl+KP_Subtract", 1000),
    ("ctrl+equal", 1100),
    ("ctrl+minus", 1000),
    ("ctrl+KP_Add", 1100),
    ("ctrl+minus", 1000),
]


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def read_line(fd, seconds):
    deadline = time.monotonic() + seconds
    line = b""
    while not line.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(deadline - time.monotonic(), 0))
        chunk = os.read(fd, 64) if ready else b""
        if not chunk:
            break
        line += chunk
    return line.decode(errors="replace").strip()


def start_display(log):
    """An X server on a display number picked at random; one that finds it taken stops and is
    replaced by another."""
    picker = random.Random(os.getpid() ^ time.time_ns())
    for _ in range(20):
        number = picker.randrange(1000, 30000)
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", ":%d" % number, "-displayfd", str(write_end), "-screen", "0",
             "1280x1024x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=log, stderr=log)
        os.close(write_end)
        said = read_line(read_end, 20)
        os.close(read_end)
        if said == str(number):
            return xvfb, ":%d" % number
        xvfb.kill()
        xvfb.wait()
    fail("no X server could be started")


def xdotool(env, *args):
    done = subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True, timeout=20)
    return done.stdout.strip() if done.returncode == 0 else None


def window_width(env, window):
    said = xdotool(env, "getwindowgeometry", window) or ""
    for line in said.splitlines():
        line = line.strip()
        if line.startswith("Geometry:"):
            return int(line.split()[1].split("x")[0])
    return None


def wait_for(what, seconds, probe):
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            fail("gave up after %g s waiting for %s" % (seconds, what))
        time.sleep(0.05)


def check(game, rule, env, root):
    data = os.path.join(root, "data")
    shutil.copyfile(rule, os.path.join(data, "Rule"))
    with open(os.path.join(root, "config", "yamagara", "yamagara.conf"), "w") as conf:
        conf.write("[display]\nscale=100\n")
    process = subprocess.Popen([game], cwd=data, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        window = wait_for("the game's window", 30,
                          lambda: (xdotool(env, "search", "--onlyvisible", "--pid",
                                           str(process.pid)) or "").split()[-1:])
        window = window[0]
        width = wait_for("the window at 100 %", 20,
                         lambda: window_width(env, window) == 1000 and 1000)
        for key, after in PRESSES:
            xdotool(env, "windowfocus", "--sync", window)
            xdotool(env, "key", "--window", "0", key)
            deadline = time.monotonic() + 5
            while window_width(env, window) != after:
                if time.monotonic() > deadline:
                    fail("%s left the window %s pixels wide, not %d (it was %d)" %
                         (key, window_width(env, window), after, width))
                time.sleep(0.05)
            width = after
        print("every size key changed the size by one step", flush=True)
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    if len(sys.argv) != 3:
        fail("usage: size_keys_check.py GAME RULE_FILE")
    for tool, package in (("Xvfb", "xvfb"), ("xdotool", "xdotool")):
        if not shutil.which(tool):
            print("SKIP: %s is not installed (Debian's %s)" % (tool, package), flush=True)
            sys.exit(SKIP)
    log = tempfile.TemporaryFile()
    xvfb, display = start_display(log)
    try:
        with tempfile.TemporaryDirectory(prefix="yamagara-keys-") as root:
            for sub in ("data", "config", "config/yamagara", "runtime"):
                os.mkdir(os.path.join(root, sub), 0o700)
            env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                       XDG_CONFIG_HOME=os.path.join(root, "config"),
                       XDG_RUNTIME_DIR=os.path.join(root, "runtime"),
                       XDG_DATA_HOME=os.path.join(root, "share"))
            env.pop("QT_QPA_PLATFORMTHEME", None)
            env.pop("QT_SCALE_FACTOR", None)
            check(sys.argv[1], sys.argv[2], env, root)
    finally:
        xvfb.terminate()
        try:
            xvfb.wait(10)
        except subprocess.TimeoutExpired:
            xvfb.kill()
            xvfb.wait()


if __name__ == "__main__":
    main()
