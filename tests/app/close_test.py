#!/usr/bin/python3
"""Starts the built game on an X display (run it under xvfb-run) in a
throwaway home whose store holds a balance for player 1, waits for its window
and for its lock and socket in the runtime folder, and closes it through the
window's close request (what a window manager's close box sends). The game
must end with status 0, keep the player's record in the store, and leave
neither its lock nor its socket in the runtime folder.

usage: close_test.py PROGRAM
"""
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile

from Xlib import display

# The window helpers of the installed package's check.
_here = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "check_installed", os.path.join(_here, "..", "..", "packaging", "check-installed.py"))
desktop = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(desktop)


def fail(why):
    print("close test: FAILED: " + why, file=sys.stderr)
    sys.exit(1)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    if "DISPLAY" not in os.environ:
        fail("no X display: run under xvfb-run")
    home = tempfile.mkdtemp(prefix="vorel-home-")
    runtime = tempfile.mkdtemp(prefix="vorel-run-")
    store = os.path.join(home, ".config", "vorel", "zovev.ini")
    os.makedirs(os.path.dirname(store))
    with open(store, "w", encoding="utf-8") as f:
        f.write("[player1]\nbank=%s\n" % desktop.BALANCE)
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")
    game = subprocess.Popen([sys.argv[1]], env=env)
    try:
        d = display.Display()
        w = desktop.find_window(d, desktop.CAPTION, timeout=60)
        if w is None:
            fail("no window captioned %r within 60 s" % desktop.CAPTION)
        # The game's own files; the desktop's libraries may keep theirs there
        # too (a session bus started for the accessibility bridge).
        held = sorted(n for n in os.listdir(runtime) if n.startswith("vorel."))
        if held != ["vorel.lock", "vorel.socket"]:
            fail("the running game holds %s in its runtime folder, not its lock and socket" % held)
        desktop.request_close(d, w)
        try:
            status = game.wait(timeout=30)
        except subprocess.TimeoutExpired:
            fail("the game did not end within 30 s of the close request")
    finally:
        if game.poll() is None:
            game.kill()
    if status != 0:
        fail("the game ended with status %d" % status)
    with open(store, encoding="utf-8") as f:
        record = f.read().splitlines()
    for line in ("bank=" + desktop.BALANCE, "machinepay=100"):
        if line not in record:
            fail("the store lacks %r after closing" % line)
    left = sorted(n for n in os.listdir(runtime) if n.startswith("vorel."))
    if left:
        fail("the game left %s in its runtime folder after closing" % " ".join(left))
    shutil.rmtree(home)
    shutil.rmtree(runtime)
    print("close test: closed, the record kept, neither lock nor socket left in the runtime folder")
    return 0


if __name__ == "__main__":
    sys.exit(main())
