#!/usr/bin/env python3
"""Records the real game through a sound server of its own and reports, for
each sound, how many of its plays were heard, whether they came out whole,
and how late the reel stops were.

Everything runs in a scratch folder: a PulseAudio server with a null sink
(its own runtime folder, never idle-exiting), an Xvfb display, and the game
with a scratch HOME whose player record has the sound switched on. The
sink's monitor is recorded with parec while autoplay plays; the game writes
each sound request with its moment to the file named by VOREL_SOUND_TRACE.
A reel's stop sound is asked for in the frame the reel settles, so the delay
from request to onset in the recording is the delay after the reel settled
(it includes the server's own buffer).

  soundcheck.py --game build/default/src/app/vorel --sounds build/default/sounds \
      --minutes 10 [--display :41] [--keep DIR]
  soundcheck.py --sounds build/default/sounds --analyse DIR   (a kept run again)

Only Debian's python3, pulseaudio, pulseaudio-utils, xvfb and xdotool.
"""
import argparse
import array
import math
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
import wave

RATE = 48000


def wait_for(check, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        if check():
            return
        time.sleep(0.1)
    sys.exit(f"soundcheck: {what} did not come up")


def read_wav(path):
    """The file's first channel as floats in [-1, 1), and its rate."""
    with wave.open(path) as w:
        assert w.getsampwidth() == 2, path
        data = array.array("h", w.readframes(w.getnframes()))
        ch = w.getnchannels()
        return [v / 32768 for v in data[::ch]], w.getframerate()


def envelope(x, window):
    out = []
    for at in range(0, len(x), window):
        part = x[at:at + window]
        out.append(math.sqrt(sum(v * v for v in part) / window))
    return out


def onset(x, level):
    for i, v in enumerate(x):
        if abs(v) >= level:
            return i
    return None


def match(recording, x, at, reach):
    """Where in recording[at : at + reach] the sound x begins, judged on
    its 10..30 ms (after any sound it replaced has faded), every 4th
    sample: the start with the least squared difference, coarse then fine.
    Returns (start, error relative to the sound's own energy there)."""
    part = range(480, min(1440, len(x)), 4)
    energy = sum(x[i] * x[i] for i in part) or 1e-12

    def error(p):
        return sum((recording[p + i] - x[i]) ** 2 for i in part) if p + 1440 < len(recording) else float("inf")

    best = min(range(at, at + reach, 8), key=error)
    best = min(range(max(at, best - 8), best + 9), key=error)
    return best, error(best) / energy


def analyse(recording, started, trace, sounds, volume):
    """Per sound: plays asked, heard, whole (of those not replaced before
    their end), and the delays of every heard play."""
    files = {}
    for name in os.listdir(sounds):
        if name.endswith(".wav"):
            x, rate = read_wav(os.path.join(sounds, name))
            assert rate == RATE, name
            files[name[:-4]] = [v * volume for v in x]
    events = []
    for line in open(trace):
        parts = line.split()
        if len(parts) == 3:
            events.append((float(parts[0]), parts[1], parts[2]))
    rows = {}
    for k, (t, what, name) in enumerate(events):
        if what not in ("play", "loop") or name not in files:
            continue
        x = files[name]
        row = rows.setdefault(name, {"played": 0, "heard": 0, "whole": 0, "ended": 0, "delays": []})
        row["played"] += 1
        at = int((t - started) * RATE)
        if at < 0 or at + int(0.2 * RATE) + len(x) > len(recording):
            continue  # before the recording's first moment or past its last
        nxt = events[k + 1][0] if k + 1 < len(events) else float("inf")
        if nxt - t < 0.035:
            continue  # replaced before it could reach the server: not judged
        # Heard: the sound itself, within 200 ms of the request.
        start, err = match(recording, x, at, int(0.2 * RATE))
        if err > 0.1:
            continue
        row["heard"] += 1
        row["delays"].append((start - at) / RATE * 1000)
        if what == "loop" or nxt < t + len(x) / RATE + 0.1:
            continue  # replaced by the next sound before its end, as meant
        row["ended"] += 1
        got = envelope(recording[start:start + len(x)], 480)
        meant = envelope(x, 480)
        tol = 0.05 * max(meant) + 4 / 32768
        if all(abs(a - b) <= tol for a, b in zip(got[1:], meant[1:])):
            row["whole"] += 1
    return rows


def report(rows, trace):
    print(f"{'sound':16} {'heard/played':>12} {'whole/ended':>12} {'delay ms: median':>17} {'p95':>6} {'max':>6}")
    for name in sorted(rows):
        r = rows[name]
        d = sorted(r["delays"])
        med = statistics.median(d) if d else float("nan")
        p95 = d[int(0.95 * (len(d) - 1))] if d else float("nan")
        mx = d[-1] if d else float("nan")
        print(f"{name:16} {r['heard']:>5}/{r['played']:<6} {r['whole']:>5}/{r['ended']:<6} {med:17.1f} {p95:6.1f} {mx:6.1f}")
    features = sum(1 for line in open(trace) if " loop " in line)
    print(f"features played: {features}")


def load(raw):
    data = array.array("h")
    with open(raw, "rb") as f:
        data.frombytes(f.read())
    return [v / 32768 for v in data[::2]]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game")
    ap.add_argument("--sounds", required=True, help="the folder of the built sound files")
    ap.add_argument("--minutes", type=float, default=10)
    ap.add_argument("--display", default=":41")
    ap.add_argument("--keep", help="keep the recording, its start and the trace here")
    ap.add_argument("--analyse", help="only judge a run kept with --keep in this folder")
    a = ap.parse_args()
    if a.analyse:
        started = float(open(os.path.join(a.analyse, "started")).read())
        trace = os.path.join(a.analyse, "trace.txt")
        report(analyse(load(os.path.join(a.analyse, "recording.raw")), started, trace, a.sounds, 0.8), trace)
        return

    scratch = tempfile.mkdtemp(prefix="soundcheck-")
    home, run = os.path.join(scratch, "home"), os.path.join(scratch, "run")
    os.makedirs(os.path.join(home, ".config", "vorel"))
    os.makedirs(run, mode=0o700)
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=run, PULSE_RUNTIME_PATH=os.path.join(run, "pulse"),
               DISPLAY=a.display, VOREL_SOUND_TRACE=os.path.join(scratch, "trace.txt"))
    env.pop("PULSE_SERVER", None)
    env.pop("QT_QPA_PLATFORM", None)
    # A player far down on the machine (so a triggered feature is granted),
    # with credit for the whole run and the sound on at 80 %.
    with open(os.path.join(home, ".config", "vorel", "zovev.ini"), "w") as f:
        f.write("[player1]\nhowmanyspins=0\nsoundonoff=-1\nmachinepay=100\nwinroll=0\nreelspeed=1\n"
                "amountinvested=1000000\nwager=1000000\ntotal=500000\nbank=500000\ngames=0\n"
                "currentplayer=\nvolume=80\n")
    with open(os.path.join(home, ".config", "vorel", "lerov.ini"), "w") as f:
        f.write("[notice]\nautoplay=-1\n")  # the autoplay notice seen already
    procs = []

    def start(cmd, **kw):
        p = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kw)
        procs.append(p)
        return p

    try:
        if subprocess.run(["xdpyinfo", "-display", a.display], env=env, capture_output=True).returncode != 0:
            start(["Xvfb", a.display, "-screen", "0", "1600x1000x24"])
            time.sleep(1)
        start(["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no",
               "--disable-shm=yes", "-L", "module-native-protocol-unix",
               "-L", "module-null-sink sink_name=soundcheck rate=48000 channels=2"])
        wait_for(lambda: subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0, 10,
                 "the sound server")
        subprocess.run(["pactl", "set-default-sink", "soundcheck"], env=env, check=True)
        raw = os.path.join(scratch, "recording.raw")
        out = open(raw, "wb")
        parec = subprocess.Popen(["parec", "-d", "soundcheck.monitor", "--format=s16le", f"--rate={RATE}",
                                  "--channels=2", "--latency-msec=10"], env=env, stdout=out)
        procs.append(parec)
        time.sleep(0.5)
        game = start([a.game])
        wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "RODER_VOREL"], env=env,
                                        capture_output=True).returncode == 0, 20, "the game's window")
        time.sleep(3)
        win = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "RODER_VOREL"], env=env,
                             capture_output=True, text=True).stdout.split()[0]
        geo = dict(kv.split("=") for kv in subprocess.run(["xdotool", "getwindowgeometry", "--shell", win], env=env,
                                                          capture_output=True, text=True).stdout.split())
        # AUTO ON's centre on the cabinet (twips / 15), the cabinet under the
        # menu bar at the window's foot.
        width, height = int(geo["WIDTH"]), int(geo["HEIGHT"])
        x = int(geo["X"]) + round((5550 + 885 / 2) / 15)
        y = int(geo["Y"]) + height - round((8910 - 6660 - 300 - 735 / 2) / 15)
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=env, check=True)
        print(f"soundcheck: autoplay on (window {width}x{height}); playing {a.minutes} minutes", flush=True)
        time.sleep(a.minutes * 60)
        # The sink's monitor gives data only once something plays, and the
        # game's stream never stops once started: the recording ends now.
        out.flush()
        started = time.time() - os.path.getsize(raw) / (4 * RATE)
        parec.terminate()
        parec.wait(5)
        out.close()
        game.send_signal(signal.SIGTERM)
        game.wait(10)
        if a.keep:
            os.makedirs(a.keep, exist_ok=True)
            shutil.copy(raw, a.keep)
            shutil.copy(env["VOREL_SOUND_TRACE"], a.keep)
            with open(os.path.join(a.keep, "started"), "w") as f:
                f.write(repr(started))
        report(analyse(load(raw), started, env["VOREL_SOUND_TRACE"], a.sounds, 0.8), env["VOREL_SOUND_TRACE"])
    finally:
        for p in reversed(procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
