"""Picture changes while the cube spins: nothing waits for a
decode, a neighbour decoded ahead costs its upload alone, a held PageDown
shows its last press, and what reading ahead costs in memory.

usage: changes.py BUILD_DIR [--runs N], under tests/with-xvfb."""

import os
import shutil
import statistics
import subprocess
import tempfile
import time

from xwin import find_window, focus, press_key, spin_drag

# Long enough for a 4096 x 4096 PNG's decode and upload on a slow machine:
# the gap is the longest from the key press over this long.
CHANGE_WINDOW_S = 3.0
# Time for both neighbours to be decoded ahead.
PREFETCH_S = 3.0
HELD_S = 5.0
PRESSES_PER_S = 30


def _folder(programs, pictures):
    """A folder of its own holding links to pictures, in that order."""
    folder = tempfile.mkdtemp(dir=programs.work_dir)
    for i, path in enumerate(pictures):
        os.symlink(path, os.path.join(folder, "%03d-%s" % (i, os.path.basename(path))))
    return folder, sorted(os.path.join(folder, n) for n in os.listdir(folder))


def _upload_floor_ms(programs, picture):
    floor = subprocess.run(programs.replace_floor(picture, 3) + ["--upload-only"],
                           capture_output=True, text=True, check=True)
    return float(floor.stdout)


def _wait_swap(run, before, timeout_s=60.0):
    run.wait_swaps_past(before, timeout_s)
    return run.counters().last_ns


def longest_gap_ms(programs, png):
    """The longest time between two frames while spinning, from F5 on a
    4096 x 4096 PNG (read again, so decoded anew) until well after it is
    back on screen."""
    folder, (path,) = _folder(programs, [png])
    try:
        with programs.run(programs.viewer(path)) as run:
            run.wait_first_frame()
            window = find_window(run.pid)
            spin_drag(window)
            focus(window)
            time.sleep(0.5)
            run.restart_longest_gap()
            press_key("F5")
            time.sleep(CHANGE_WINDOW_S)
            return run.counters().longest_gap_ns / 1e6
    finally:
        shutil.rmtree(folder)


def prefetched_step_ms(programs, png_a, png_b):
    """(viewer ms, upload floor ms, ratio): PageDown to a neighbour decoded
    ahead, key to the next frame after the change (the cube stands still, so
    the change's own frame is the next), against glTexImage2D of it alone."""
    folder, paths = _folder(programs, [png_a, png_b])
    try:
        with programs.run(programs.viewer(paths[0])) as run:
            run.wait_first_frame()
            focus(find_window(run.pid))
            pairs = []
            for _ in range(3):
                time.sleep(PREFETCH_S)
                before = run.counters().swaps
                start = time.monotonic_ns()
                press_key("Next")
                viewer = (_wait_swap(run, before) - start) / 1e6
                pairs.append((viewer, _upload_floor_ms(programs, paths[0])))
    finally:
        shutil.rmtree(folder)
    return (statistics.median(v for v, _ in pairs), statistics.median(f for _, f in pairs),
            statistics.median(v / f for v, f in pairs))


def held_page_down_ms(programs, pngs):
    """ms from the last press of PageDown held for HELD_S at PRESSES_PER_S
    over 4096 x 4096 PNGs until the frame after which no more change comes:
    the picture of the last press (its decode and upload) on screen."""
    folder, paths = _folder(programs, pngs)
    try:
        with programs.run(programs.viewer(paths[0])) as run:
            run.wait_first_frame()
            window = find_window(run.pid)
            focus(window)
            time.sleep(PREFETCH_S)
            presses = int(HELD_S * PRESSES_PER_S)
            subprocess.run(["xdotool", "key", "--delay", str(1000 // PRESSES_PER_S)]
                           + ["Next"] * presses, check=True)
            last_press = time.monotonic_ns()
            before = run.counters().swaps
            # The last picture's frame is the last frame: the cube stands still.
            time.sleep(CHANGE_WINDOW_S)
            if run.counters().swaps == before:
                run.fail("showed no picture after the last press")
            return (run.counters().last_ns - last_press) / 1e6, presses, paths
    finally:
        shutil.rmtree(folder)


def prefetch_peak_growth_mib(programs, png_a, png_b):
    """Peak RSS with two 4096 x 4096 neighbours decoded ahead, minus the
    peak of the same picture alone in its folder, after the same wait."""
    peaks = []
    for pictures in ([png_a], [png_a, png_b, png_b]):
        folder, paths = _folder(programs, pictures)
        try:
            with programs.run(programs.viewer(paths[0])) as run:
                run.wait_first_frame()
                time.sleep(PREFETCH_S)
                peaks.append(run.peak_rss_bytes())
        finally:
            shutil.rmtree(folder)
    return (peaks[1] - peaks[0]) / (1024 * 1024)


def main():
    """Prints each run's figures."""
    import argparse

    from inputs import make_inputs
    from launch import use_fresh_home
    from measure import Programs

    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="texcube-changes-")
    try:
        use_fresh_home(work)
        pictures = make_inputs(work)
        programs = Programs(args.build_dir, work)
        a, b = pictures["png4096a"], pictures["png4096b"]
        for run in range(args.runs):
            gap = longest_gap_ms(programs, a)
            step, upload, ratio = prefetched_step_ms(programs, a, b)
            held, _, _ = held_page_down_ms(programs, [a, b] * 4)
            growth = prefetch_peak_growth_mib(programs, a, b)
            floor = subprocess.run(programs.replace_floor(a, 3), capture_output=True, text=True,
                                   check=True)
            print("run %d: longest gap %.1f ms; prefetched PageDown %.1f ms, upload alone %.1f ms, "
                  "ratio %.3f; held PageDown, last press to its frame %.1f ms, decode + upload "
                  "%.1f ms; peak RSS with two neighbours read ahead %+.1f MiB"
                  % (run + 1, gap, step, upload, ratio, held, float(floor.stdout), growth),
                  flush=True)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
