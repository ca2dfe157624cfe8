#!/usr/bin/python3
"""Installs the game's Debian package on this machine and plays a desktop's
part with the installed game, on an X display (run it under xvfb-run):

  - apt-get installs the package, with the dependencies it declares;
  - the game starts from its installed desktop entry (dex), in a throwaway
    home whose store already holds a balance for player 1;
  - its window comes up with its caption, its icon and the window class the
    entry names;
  - a close request (WM_DELETE_WINDOW, what a window manager's close box
    sends) ends the game, which leaves the player's record in the store and
    neither lock nor socket in its runtime folder.

usage: check-installed.py PACKAGE.deb
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display, error, protocol

CAPTION = "RODER_VOREL"
BALANCE = "12345"


def fail(why):
    print("check-installed: FAILED: " + why, file=sys.stderr)
    sys.exit(1)


def as_root(cmd):
    return cmd if os.geteuid() == 0 else ["sudo"] + cmd


def install(deb):
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    # --reinstall: the package just built replaces one of the same version.
    subprocess.run(as_root(["apt-get", "install", "-y", "-qq", "-o", "Dpkg::Use-Pty=0", "--reinstall", deb]),
                   env=env, check=True)
    files = subprocess.run(["dpkg-query", "-L", "vorel"], capture_output=True, text=True, check=True).stdout.split()
    entries = [f for f in files if f.startswith("/usr/share/applications/") and f.endswith(".desktop")]
    if len(entries) != 1:
        fail("the package should install one desktop entry, not %d" % len(entries))
    return entries[0], files


def read_entry(path):
    entry = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            key, sep, value = line.rstrip("\n").partition("=")
            if sep:
                entry[key] = value
    return entry


def check_icon_installed(name, files):
    sizes = [f.split("/")[5] for f in files
             if f.startswith("/usr/share/icons/hicolor/") and os.path.basename(f) in (name + ".png", name + ".svg")]
    for needed in ("48x48", "128x128", "scalable"):
        if needed not in sizes:
            fail("no %s icon named %s in the hicolor theme" % (needed, name))
    return sizes


def find_window(d, title, timeout):
    net_wm_name = d.intern_atom("_NET_WM_NAME")
    utf8 = d.intern_atom("UTF8_STRING")
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        stack = [d.screen().root]
        while stack:
            w = stack.pop()
            try:
                prop = w.get_full_property(net_wm_name, utf8)
                name = prop.value.decode("utf-8") if prop else w.get_wm_name()
                if name == title and w.get_attributes().map_state == X.IsViewable:
                    return w
                stack.extend(w.query_tree().children)
            except error.BadWindow:
                pass  # gone while we looked
        time.sleep(0.2)
    return None


def icon_sizes(d, w):
    prop = w.get_full_property(d.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL)
    data, sizes = (prop.value if prop else []), []
    while len(data) >= 2:
        width, height = data[0], data[1]
        sizes.append((width, height))
        data = data[2 + width * height:]
    return sizes


def text_property(d, w, name):
    prop = w.get_full_property(d.intern_atom(name), X.AnyPropertyType)
    if not prop:
        return None
    value = prop.value
    return value.decode("utf-8") if isinstance(value, bytes) else str(value)


def request_close(d, w):
    wm_protocols = d.intern_atom("WM_PROTOCOLS")
    wm_delete = d.intern_atom("WM_DELETE_WINDOW")
    if wm_delete not in (w.get_wm_protocols() or []):
        fail("the window does not take WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=w, client_type=wm_protocols,
                                         data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
    w.send_event(event, event_mask=X.NoEventMask)
    d.flush()


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    if "DISPLAY" not in os.environ:
        fail("no X display: run under xvfb-run")
    deb = os.path.abspath(sys.argv[1])
    entry_path, files = install(deb)
    entry_id = os.path.basename(entry_path)[: -len(".desktop")]
    entry = read_entry(entry_path)
    print("installed %s: %s, Exec=%s, Icon=%s" % (os.path.basename(deb), entry_path, entry.get("Exec"), entry.get("Icon")))
    program = entry.get("Exec", "").split(" ")[0]
    if not os.path.isabs(program) or not os.access(program, os.X_OK) or program not in files:
        fail("the entry's program %r is not the package's program, named by its full path" % entry.get("Exec"))
    print("icon %s in hicolor: %s" % (entry["Icon"], " ".join(sorted(check_icon_installed(entry["Icon"], files)))))

    home = tempfile.mkdtemp(prefix="vorel-home-")
    store = os.path.join(home, ".config", "vorel", "zovev.ini")
    os.makedirs(os.path.dirname(store))
    with open(store, "w", encoding="utf-8") as f:
        f.write("[player1]\nbank=%s\n" % BALANCE)
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env.update(HOME=home, XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="vorel-run-"), QT_QPA_PLATFORM="xcb")
    launcher = subprocess.Popen(["dex", "--wait", entry_path], env=env)
    d = display.Display()
    game_pid = None
    try:
        w = find_window(d, CAPTION, timeout=60)
        if w is None:
            fail("no window captioned %r within 60 s" % CAPTION)
        pid = w.get_full_property(d.intern_atom("_NET_WM_PID"), Xatom.CARDINAL)
        game_pid = pid.value[0] if pid else None
        wm_class = w.get_wm_class()
        desktop_file = text_property(d, w, "_KDE_NET_WM_DESKTOP_FILE")
        icons = icon_sizes(d, w)
        print("window %s: caption %r, WM_CLASS %r, desktop file %r, icon sizes %s" % (
            hex(w.id), CAPTION, wm_class, desktop_file, " ".join("%dx%d" % s for s in icons)))
        if not wm_class or wm_class[1] != entry.get("StartupWMClass"):
            fail("the window's class %r is not the entry's StartupWMClass %r" % (wm_class, entry.get("StartupWMClass")))
        # Qt names the desktop file on X11 only in its newer versions (on
        # Wayland it is the window's app id); where it does, it must be ours.
        if desktop_file is not None and desktop_file != entry_id:
            fail("the window names desktop file %r, not %r" % (desktop_file, entry_id))
        if not icons:
            fail("the window has no icon")

        request_close(d, w)
        try:
            launcher.wait(timeout=30)
        except subprocess.TimeoutExpired:
            fail("the game did not end within 30 s of the close request")
        game_pid = None
    finally:
        if game_pid:
            try:
                os.kill(game_pid, 9)
            except ProcessLookupError:
                pass
        if launcher.poll() is None:
            launcher.kill()

    if not os.path.exists(store):
        fail("no store at %s after closing" % store)
    with open(store, encoding="utf-8") as f:
        record = f.read()
    print("store after closing:\n" + record.strip())
    for line in ("bank=" + BALANCE, "machinepay=100", "reelspeed=1"):
        if line not in record.splitlines():
            fail("the store lacks %r after closing" % line)
    # The game's own files; the desktop's libraries may keep theirs there.
    left = [n for n in os.listdir(env["XDG_RUNTIME_DIR"]) if n.startswith("vorel.")]
    if left:
        fail("the game left %s in its runtime folder after closing" % " ".join(sorted(left)))
    shutil.rmtree(home)
    shutil.rmtree(env["XDG_RUNTIME_DIR"])
    print("check-installed: the installed game started from its desktop entry and closed, keeping the player's record"
          " and leaving neither lock nor socket in its runtime folder")
    return 0


if __name__ == "__main__":
    sys.exit(main())
