"""Picture changes while the cube spins: nothing waits for a
decode, a neighbour decoded ahead costs its upload alone, a held PageDown
shows its last press, and what reading ahead costs in memory. Rows of
table.py (bench/run --only changes runs them alone)."""

import os
import shutil
import statistics
import subprocess
import tempfile
import time

from measure import replace_floor_ms
from xwin import KeySender, find_window, focus, press_key, spin_drag

# Long enough for a 4096 x 4096 PNG's decode and upload on a slow machine:
# the gap is the longest from the key press over this long.
CHANGE_WINDOW_S = 3.0
# Time for both neighbours to be decoded ahead.
PREFETCH_S = 3.0
# Longer than a 4096 x 4096 upload of a picture decoded ahead, in slices or not.
SETTLE_S = 1.0
HELD_S = 5.0
PRESSES_PER_S = 30


def _folder(programs, pictures):
    """A folder of its own holding links to pictures, in that order."""
    folder = tempfile.mkdtemp(dir=programs.work_dir)
    for i, path in enumerate(pictures):
        os.symlink(path, os.path.join(folder, "%03d-%s" % (i, os.path.basename(path))))
    return folder, sorted(os.path.join(folder, n) for n in os.listdir(folder))


def decode_and_upload_ms(programs, picture):
    """The texture library's decode of picture and glTexImage2D of it, in a
    process of its own: the least a change to a picture not read ahead costs."""
    return replace_floor_ms(programs, picture, 3)


def _last_frame_ns(run, before):
    """The end of the last frame once the change is over: the cube stands
    still, so nothing but the change draws."""
    run.wait_swaps_past(before, 60.0)
    time.sleep(SETTLE_S)
    return run.counters().last_ns


def longest_gaps_ms(programs, png):
    """The longest time between two frames while spinning, from F5 on a
    4096 x 4096 PNG (read again, so decoded anew) until well after it is
    back on screen: for the first F5 of the spin, and for a second one,
    which goes into the texture the first left."""
    folder, (path,) = _folder(programs, [png])
    try:
        with programs.run(programs.viewer(path)) as run:
            run.wait_first_frame()
            window = find_window(run.pid)
            spin_drag(window)
            focus(window)
            time.sleep(0.5)
            gaps = []
            for _ in range(2):
                run.restart_longest_gap()
                press_key("F5")
                time.sleep(CHANGE_WINDOW_S)
                gaps.append(run.counters().longest_gap_ns / 1e6)
            return tuple(gaps)
    finally:
        shutil.rmtree(folder)


def prefetched_step_ms(programs, png_a, png_b):
    """(viewer ms, upload floor ms, ratio): PageDown to a neighbour decoded
    ahead, key to the frame that shows it (the cube stands still, so it is
    the last), against glTexImage2D of it alone."""
    keys = KeySender()
    folder, paths = _folder(programs, [png_a, png_b])
    try:
        with programs.run(programs.viewer(paths[0])) as run:
            run.wait_first_frame()
            focus(find_window(run.pid))
            page_down = keys.keycode("Next")
            pairs = []
            for _ in range(3):
                time.sleep(PREFETCH_S)
                before = run.counters().swaps
                start = time.monotonic_ns()
                keys.press(page_down)
                viewer = (_last_frame_ns(run, before) - start) / 1e6
                pairs.append((viewer, replace_floor_ms(programs, paths[0], 3, "--upload-only")))
    finally:
        keys.close()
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
            return (run.counters().last_ns - last_press) / 1e6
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
