#!/usr/bin/env python3
# Start-up, memory and idle figures of the real game under an X server (run it inside xvfb-run).
"""Measures kestrune (or another game) as a player's desktop sees it.

Run inside an X server with no window manager, for example:

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/desktop_measure.py \
        --game build/bin/kestrune --runs 5 --mode untimed

Each run starts the game from a fresh copy of its folder (hard links, with its own CONFIG.DAT)
and reports, from exec:
  created/mapped  top-level windows the program created and mapped, and when the first was mapped
  paint           the first frame with the splash picture on screen (pixel polling)
  main            the main window on screen
  stall           the longest stretch after the main window appeared in which the main thread was
                  on a CPU without a break (from its schedstat), music loading included
  start           Start clicked (XTest) to the dealt board on screen
  rss/pd/thr      RSS and private dirty (smaps_rollup), threads (/proc/PID/task), game dealt
  ticks           CPU ticks (utime + stime, /proc/PID/stat) over the idle period
  cpu_ms          the same in ms, and the screen area sent meanwhile (X damage on the root)
Modes: untimed (music off, idle 10 s), tournament (music off, clock running, idle 20 s), music
(music on, idle 20 s). --peer measures another program's first paint, memory and idle alone.
"""
import argparse
import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

X = ctypes.CDLL("libX11.so.6")
XTST = ctypes.CDLL("libXtst.so.6")
XDAMAGE = ctypes.CDLL("libXdamage.so.1")
X.XOpenDisplay.restype = ctypes.c_void_p
X.XOpenDisplay.argtypes = [ctypes.c_char_p]
X.XDefaultRootWindow.restype = ctypes.c_ulong
X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X.XGetImage.restype = ctypes.c_void_p
X.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                        ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
X.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
X.XPending.argtypes = [ctypes.c_void_p]
X.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
X.XFlush.argtypes = [ctypes.c_void_p]
X.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
XTST.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]
XTST.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
XDAMAGE.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int)]
XDAMAGE.XDamageCreate.restype = ctypes.c_ulong
XDAMAGE.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
XDAMAGE.XDamageDestroy.argtypes = [ctypes.c_void_p, ctypes.c_ulong]

CREATE_NOTIFY, MAP_NOTIFY = 16, 19
SUBSTRUCTURE_NOTIFY = 1 << 19
DESTROY_IMAGE = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)


class Screen:
    def __init__(self):
        self.d = X.XOpenDisplay(None)
        if not self.d:
            sys.exit("no X display: run inside xvfb-run")
        self.root = X.XDefaultRootWindow(self.d)
        X.XSelectInput(self.d, self.root, SUBSTRUCTURE_NOTIFY)
        base, err = ctypes.c_int(), ctypes.c_int()
        XDAMAGE.XDamageQueryExtension(self.d, ctypes.byref(base), ctypes.byref(err))
        self.damage_event = base.value  # XDamageNotify is event 0 of the extension
        self.damage = 0
        self.event = ctypes.create_string_buffer(192)
        self.count_windows()
        self.damaged_area = 0
        X.XSync(self.d, 0)

    def count_windows(self):
        self.created = self.mapped = 0
        self.first_map_ns = None

    def pixels(self, x, y, w, h):
        img = X.XGetImage(self.d, self.root, x, y, w, h, 0xFFFFFFFF, 2)
        if not img:
            return b""
        data = ctypes.c_void_p.from_address(img + 16).value
        stride = ctypes.c_int.from_address(img + 44).value
        raw = ctypes.string_at(data, stride * h)
        rows = b"".join(raw[r * stride:r * stride + 4 * w] for r in range(h))
        DESTROY_IMAGE(ctypes.c_void_p.from_address(img + 96).value)(img)
        return rows

    def lit(self, x, y):
        return any(self.pixels(x, y, 1, 1)[:3])

    def pump(self, now_ns):
        while X.XPending(self.d):
            X.XNextEvent(self.d, self.event)
            kind = ctypes.c_int.from_buffer(self.event, 0).value
            if kind == CREATE_NOTIFY:
                self.created += 1
            elif kind == MAP_NOTIFY:
                self.mapped += 1
                if self.first_map_ns is None:
                    self.first_map_ns = now_ns
            elif kind == self.damage_event:
                w = ctypes.c_ushort.from_buffer(self.event, 68).value
                h = ctypes.c_ushort.from_buffer(self.event, 70).value
                self.damaged_area += w * h

    def watch_damage(self, on):
        if on and not self.damage:
            self.damage = XDAMAGE.XDamageCreate(self.d, self.root, 0)  # raw rectangles
        elif not on and self.damage:
            XDAMAGE.XDamageDestroy(self.d, self.damage)
            self.damage = 0
        X.XSync(self.d, 0)
        self.pump(time.monotonic_ns())
        self.damaged_area = 0

    def click(self, x, y):
        XTST.XTestFakeMotionEvent(self.d, -1, x, y, 0)
        XTST.XTestFakeButtonEvent(self.d, 1, 1, 0)
        XTST.XTestFakeButtonEvent(self.d, 1, 0, 0)
        X.XFlush(self.d)


# The play area fills the 1280 x 1024 display at twice its size from (0, 32); the splash's
# centre falls on the display's centre whether the window is scaled yet or not.
def on_screen(x, y):
    return 2 * x, 32 + 2 * y


SPLASH_POINTS = [(640, 512), (560, 470), (720, 560)]
PANEL = on_screen(80, 456)          # the tournament switch; black in the splash window
START = on_screen(194, 419)         # the Start button
BOARD = on_screen(300, 180) + (80, 80)


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def on_cpu_ns(pid):
    with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
        return int(f.read().split()[0])


def memory(pid):
    rss = pd = 0
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Rss:"):
                rss = int(line.split()[1])
            elif line.startswith("Private_Dirty:"):
                pd = int(line.split()[1])
    return rss / 1024, pd / 1024, len(os.listdir(f"/proc/{pid}/task"))


def wait_until(screen, test, limit_s, t0):
    end = time.monotonic() + limit_s
    while time.monotonic() < end:
        now = time.monotonic_ns()
        screen.pump(now)
        if test():
            return (now - t0) / 1e6
        time.sleep(0.0002)
    return None


def longest_stall(pid, seconds):
    # Stretches in which the main thread ran (nearly) all the time between two samples.
    longest = run = 0.0
    last_wall, last_cpu = time.monotonic_ns(), on_cpu_ns(pid)
    end = last_wall + int(seconds * 1e9)
    while last_wall < end:
        time.sleep(0.0005)
        wall, cpu = time.monotonic_ns(), on_cpu_ns(pid)
        if cpu - last_cpu >= 0.8 * (wall - last_wall):
            run += (wall - last_wall) / 1e6
            longest = max(longest, run)
        else:
            run = 0.0
        last_wall, last_cpu = wall, cpu
    return longest


def stop(proc):
    proc.terminate()
    try:
        proc.wait(5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def game_folder(game, music):
    folder = tempfile.mkdtemp(prefix="kestrune-measure-")
    source = os.path.dirname(os.path.abspath(game))
    for name in os.listdir(source):
        if name in ("CONFIG.DAT", "SCORES.DAT"):
            continue
        os.link(os.path.join(source, name), os.path.join(folder, name))
    # Tile set 1, background 1, effects on, hover on, moves left on, music as asked.
    with open(os.path.join(folder, "CONFIG.DAT"), "wb") as f:
        for value in (1, 1, 1, 1, 1, 1 if music else 0):
            f.write(value.to_bytes(2, "little"))
    return folder, os.path.join(folder, os.path.basename(game))


def run_game(screen, game, mode):
    folder, exe = game_folder(game, mode == "music")
    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    screen.count_windows()
    r = {}
    t0 = time.monotonic_ns()
    proc = subprocess.Popen([exe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        r["paint"] = wait_until(screen, lambda: any(screen.lit(*p) for p in SPLASH_POINTS), 5, t0)
        r["main"] = wait_until(screen, lambda: screen.lit(*PANEL), 10, t0)
        r["stall"] = longest_stall(proc.pid, 2.0)
        r["map"] = (screen.first_map_ns - t0) / 1e6 if screen.first_map_ns else None
        if mode == "tournament":
            screen.click(*PANEL)
            time.sleep(0.8)
        before = screen.pixels(*BOARD)
        t_click = time.monotonic_ns()
        screen.click(*START)
        done = wait_until(screen, lambda: screen.pixels(*BOARD) != before, 5, t_click)
        r["start"] = done
        time.sleep(2.0)  # the press sound ends, the pointer rests
        r["rss"], r["pd"], r["thr"] = memory(proc.pid)
        idle = 10 if mode == "untimed" else 20
        screen.watch_damage(True)
        ticks = cpu_ticks(proc.pid)
        time.sleep(idle)
        r["ticks"] = cpu_ticks(proc.pid) - ticks
        screen.pump(time.monotonic_ns())
        r["cpu_ms"] = r["ticks"] * 1000 / os.sysconf("SC_CLK_TCK")
        r["area_per_s"] = screen.damaged_area / idle
        screen.watch_damage(False)
        r["created"], r["mapped"] = screen.created, screen.mapped
    finally:
        stop(proc)
        shutil.rmtree(folder, ignore_errors=True)
        time.sleep(0.3)
        screen.pump(time.monotonic_ns())
    return r


def run_peer(screen, command):
    r = {}
    screen.count_windows()
    points = [(x, y) for x in range(40, 1280, 120) for y in range(40, 1024, 120)]
    t0 = time.monotonic_ns()
    proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        r["paint"] = wait_until(screen, lambda: any(screen.lit(*p) for p in points), 10, t0)
        r["map"] = (screen.first_map_ns - t0) / 1e6 if screen.first_map_ns else None
        time.sleep(3)
        r["rss"], r["pd"], r["thr"] = memory(proc.pid)
        ticks = cpu_ticks(proc.pid)
        time.sleep(10)
        r["ticks"] = cpu_ticks(proc.pid) - ticks
        r["created"], r["mapped"] = screen.created, screen.mapped
    finally:
        stop(proc)
        time.sleep(0.3)
    return r


def summary(results):
    keys = [k for k in results[0] if all(isinstance(r.get(k), (int, float)) for r in results)]
    line = []
    for k in keys:
        values = sorted(r[k] for r in results)
        line.append(f"{k} {statistics.median(values):.1f} [{values[0]:.1f}-{values[-1]:.1f}]")
    return "; ".join(line)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", action="append", default=[], help="a kestrune binary (repeatable)")
    parser.add_argument("--peer", action="append", default=[], help="another game's command")
    parser.add_argument("--mode", choices=["untimed", "tournament", "music"], default="untimed")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    # A freshly built binary's pages stay dirty in the page cache until written back, and
    # smaps counts them as the process's private dirty memory.
    os.sync()
    screen = Screen()
    results = {name: [] for name in args.game + args.peer}
    for i in range(args.runs):  # interleaved, so the machine's noise falls on all alike
        for game in args.game:
            r = run_game(screen, game, args.mode)
            results[game].append(r)
            print(f"run {i + 1} {game}: " + ", ".join(f"{k}={v:.1f}" if isinstance(v, float) else
                                                      f"{k}={v}" for k, v in r.items()), flush=True)
        for peer in args.peer:
            r = run_peer(screen, peer.split())
            results[peer].append(r)
            print(f"run {i + 1} {peer}: {r}", flush=True)
    for name, rs in results.items():
        print(f"== {name} ({args.mode}, median [min-max] of {len(rs)}): {summary(rs)}")


if __name__ == "__main__":
    main()
