"""Runs the program and the two bare programs in interleaved rounds under paint_probe and prints
medians, ratios to the bare window, peak memory, article openings and an idle watch.

Called by run_benchmarks.sh inside a private X server."""

import argparse
import os
import random
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import xml.etree.ElementTree as ElementTree

# Openings: the page's image button and the topic label, by their names in the menu's definition.
WARM_UP = ("Image3", "fl3")  # mf3: maps the viewer, so the measured openings switch panes only
TARGETS = {"ms11": ("Image5", "sl8"), "mp5": ("Image6", "pl2")}


def control_points(form_file):
    """Where to click each control of the menu: the middle of a picture, near the start of a label."""
    points = {}
    for widget in ElementTree.parse(form_file).iter("widget"):
        rect = widget.find("property[@name='geometry']/rect")
        if rect is None:
            continue
        x, y, w, h = (int(rect.find(k).text) for k in ("x", "y", "width", "height"))
        points[widget.get("name")] = (x + w // 2, y + h // 2) if widget.get("class") == "TImage" else (x + 3, y + h // 2)
    return points


def opening(points, page, label):
    return ["--open", "%d,%d,%d,%d" % (points[page] + points[label])]


def silent_session_bus():
    """The address of a session bus that accepts connections and never answers, as a hung daemon."""
    path = os.path.join(tempfile.mkdtemp(), "bus")
    bus = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    bus.bind(path)
    bus.listen(64)

    def hold_every_connection():
        held = []
        while True:
            held.append(bus.accept()[0])

    threading.Thread(target=hold_every_connection, daemon=True).start()
    return "unix:path=" + path


def probe(probe_path, program, extra=(), tries=2, env=None):
    out = subprocess.run([probe_path, *extra, "--", program], capture_output=True, text=True, timeout=120,
                         env=env)
    if out.returncode != 0:
        # A run the window manager or a busy machine held up past the probe's deadline is run again.
        if tries > 1:
            print("  (run of %s failed, once more)" % program.rsplit("/", 1)[-1], file=sys.stderr)
            return probe(probe_path, program, extra, tries - 1, env)
        sys.exit("paint_probe failed on %s: %s" % (program, out.stderr.strip()))
    values = {}
    for line in out.stdout.splitlines():
        name, value = line.split(" ", 1)
        values.setdefault(name, []).append(value)
    return values


def median(values):
    return statistics.median(values) if values else float("nan")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--form", required=True)
    parser.add_argument("--rounds", type=int, default=32)
    parser.add_argument("--reopens", type=int, default=4)
    parser.add_argument("--idle", type=int, default=10)
    args = parser.parse_args()

    probe_path = args.build + "/bench/paint_probe"
    programs = {
        "bare Qt window": args.build + "/bench/bare_window",
        "bare window + Cyrillic label": args.build + "/bench/bare_label",
        "Tobrelin": args.build + "/src/tobrelin",
        "Tobrelin, silent session bus": args.build + "/src/tobrelin",
    }
    # A bare window under a silent bus maps, then waits on it for good: only the program runs there.
    environments = {"Tobrelin, silent session bus": dict(os.environ, DBUS_SESSION_BUS_ADDRESS=silent_session_bus())}
    points = control_points(args.form)
    first_paint = {name: [] for name in programs}
    cpu = {name: [] for name in programs}
    peak_rss = {name: [] for name in programs}
    first_open = {key: [] for key in TARGETS}
    reopen = {key: [] for key in TARGETS}

    # A first, unmeasured run of each fills the file cache and lets the window manager settle.
    for name, program in programs.items():
        probe(probe_path, program, env=environments.get(name))

    # Each round runs every program once, and the program once for each target article, in a
    # shuffled order, so that a busy moment of the machine does not fall on one of them alone.
    for _ in range(args.rounds):
        runs = [(name, None) for name in programs if name != "Tobrelin"] + [("Tobrelin", key) for key in TARGETS]
        random.shuffle(runs)
        for name, target in runs:
            extra = []
            if target:
                extra += opening(points, *WARM_UP) + opening(points, *TARGETS[target])
                extra += (opening(points, *WARM_UP) + opening(points, *TARGETS[target])) * args.reopens
            values = probe(probe_path, programs[name], extra, env=environments.get(name))
            first_paint[name].append(float(values["first_paint_ms"][0]))
            cpu[name].append(float(values["first_paint_cpu_ms"][0]))
            peak_rss[name].append(int(values["peak_rss_kib"][0]) / 1024)
            if target:
                opens = [float(v) for v in values["open_ms"]]
                first_open[target].append(opens[1])
                reopen[target].extend(opens[3::2])

    bare = median(first_paint["bare Qt window"])
    bare_rss = median(peak_rss["bare Qt window"])
    print("Start-up, exec to the first drawing of the mapped window (XDamage), %d rounds:" % args.rounds)
    bare_cpu = median(cpu["bare Qt window"])
    print("  %-30s %10s %7s %14s %9s %8s %7s"
          % ("program", "median ms", "ratio", "peak RSS MiB", "vs bare", "CPU ms", "ratio"))
    for name in programs:
        paint = median(first_paint[name])
        rss = median(peak_rss[name])
        print("  %-30s %10.1f %7.2f %14.1f %+9.1f %8.1f %7.2f"
              % (name, paint, paint / bare, rss, rss - bare_rss, median(cpu[name]), median(cpu[name]) / bare_cpu))
    print("  (%s: min %.1f, max %.1f ms)" % ("Tobrelin", min(first_paint["Tobrelin"]), max(first_paint["Tobrelin"])))

    print("Opening an article, click to the first drawing of the viewer (the viewer already shown):")
    for key in TARGETS:
        print("  %-5s first open: median %6.2f ms (min %.2f, max %.2f, %d runs); re-open: median %.2f ms (%d)"
              % (key, median(first_open[key]), min(first_open[key]), max(first_open[key]), len(first_open[key]),
                 median(reopen[key]), len(reopen[key])))
    print("  first open mp5 / ms11: %.2f" % (median(first_open["mp5"]) / median(first_open["ms11"])))

    if args.idle > 0:
        print("Idle on the first window for %d s:" % args.idle)
        for name in ("bare Qt window", "Tobrelin"):
            values = probe(probe_path, programs[name], ["--idle", str(args.idle)])
            print("  %-30s threads %s, wake-ups %s, drawings %s"
                  % (name, values["idle_threads"][0], values["idle_wakeups"][0], values["idle_paints"][0]))


if __name__ == "__main__":
    main()
