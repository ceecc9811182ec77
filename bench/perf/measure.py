"""One run of each whole-process measurement, for the viewer or the reference."""

import os
import shutil
import statistics
import subprocess
import tempfile
import time

from launch import Running
from xwin import find_window, focus, place, press_key, raise_window, spin_drag

START_SIZE = (325, 306)
# The two programs spin in turns of one slice each, the other one stopped
# (SIGSTOP) under the window of the one that runs, so both see the same
# machine: a shared machine's speed drifts over seconds, far more than the
# difference being measured.
SLICES = 16
SLICE_S = 0.2
# The frames right after a program is continued, raised or resized still
# carry the catching up (expose, the new viewport); the count starts after.
WARM_UP_S = 0.05
IDLE_S = 5.0
SETTLE_S = 0.3


class Programs:
    """Where the release build put everything the measurements start."""

    def __init__(self, build_dir, work_dir):
        self.texcube = os.path.join(build_dir, "app", "texcube")
        self.reference = os.path.join(build_dir, "bench", "texcube-reference")
        self.shim = os.path.join(build_dir, "bench", "libtexcube_swapcount.so")
        self.core_bench = os.path.join(build_dir, "bench", "core_bench")
        self.loading_bench = os.path.join(build_dir, "bench", "texture_load_bench")
        self.cube_bench = os.path.join(build_dir, "bench", "cube_bench")
        self.display_bench = os.path.join(build_dir, "bench", "display_bench")
        self.block_start_bench = os.path.join(build_dir, "bench", "block_start_bench")
        self.build_dir = build_dir
        self.work_dir = work_dir

    def viewer(self, picture):
        return [self.texcube, picture]

    def floor(self, picture, idle):
        return [self.reference] + (["--idle"] if idle else []) + [picture]

    def replace_floor(self, picture, runs):
        return [os.path.join(self.build_dir, "bench", "texcube-replace-floor"), picture, str(runs)]

    def run(self, argv):
        return Running(argv, self.shim, self.work_dir)


class Spinner:
    """A started program, spinning at the measured size, and its frame tally."""

    def __init__(self, run, size, drag):
        self.run = run
        run.wait_first_frame()
        self.window = find_window(run.pid)
        place(self.window, *size)
        if drag:
            spin_drag(self.window)
        self.frames = 0
        self.ns = 0

    def count_one_slice(self):
        raise_window(self.window)
        self.run.resume()
        time.sleep(WARM_UP_S)
        before = self.run.counters()
        time.sleep(SLICE_S)
        after = self.run.counters()
        self.run.pause()
        if after.swaps - before.swaps < 10:
            self.run.fail("is not spinning (%d frames in %.1f s)"
                          % (after.swaps - before.swaps, SLICE_S))
        self.frames += after.swaps - before.swaps
        self.ns += after.last_ns - before.last_ns

    def rate(self):
        return self.frames / (self.ns / 1e9)


def spin_rates(programs, viewer_argv, floor_argv, size):
    """(viewer, floor) frames per second while spinning at size; the viewer
    is set spinning with a drag, the reference spins by itself."""
    with programs.run(viewer_argv) as viewer_run:
        viewer = Spinner(viewer_run, size, drag=True)
        viewer_run.pause()
        with programs.run(floor_argv) as floor_run:
            floor = Spinner(floor_run, size, drag=False)
            floor_run.pause()
            for i in range(SLICES):
                for spinner in ((viewer, floor) if i % 2 == 0 else (floor, viewer)):
                    spinner.count_one_slice()
            return viewer.rate(), floor.rate()




class StartUp:
    def __init__(self, first_frame_ms, idle_cpu_s, peak_rss_bytes):
        self.first_frame_ms = first_frame_ms
        self.idle_cpu_s = idle_cpu_s
        self.peak_rss_bytes = peak_rss_bytes


def start_up(programs, argv, idle_s=0.0):
    """Exec to first frame; then, when idle_s > 0, the CPU time used over that
    long with nothing moving; last, the peak resident size."""
    with programs.run(argv) as run:
        first_ns = run.wait_first_frame()
        idle = None
        if idle_s > 0:
            cpu_before = run.cpu_seconds()
            time.sleep(idle_s)
            idle = run.cpu_seconds() - cpu_before
        else:
            time.sleep(SETTLE_S)
        return StartUp(first_ns / 1e6, idle, run.peak_rss_bytes())


REPLACEMENTS_TIMED = 5
REPLACEMENTS_FOR_MEMORY = 100


def _press_and_wait_frame(run, key):
    """Nanoseconds from just before the key goes out (xdotool's own start
    counts against the viewer) to the end of the next presented frame."""
    before = run.counters().swaps
    start_ns = time.monotonic_ns()
    press_key(key)
    run.wait_swaps_past(before, timeout_s=60.0)
    return run.counters().last_ns - start_ns


def replace_floor_ms(programs, picture, runs=1, *options):
    """The ms texcube-replace-floor prints for runs of picture, in a process
    of its own."""
    floor = subprocess.run(programs.replace_floor(picture, runs) + list(options),
                           capture_output=True, text=True, check=True)
    return float(floor.stdout)


def replace_ms(programs, picture):
    """(viewer ms, floor ms, ratio), medians of REPLACEMENTS_TIMED pairs: F5
    on picture until its frame shows, and in turns with it the texture
    library's decode plus glTexImage2D of the same file over an image of the
    same size in a process of its own. The ratio is taken within each pair."""
    with programs.run(programs.viewer(picture)) as run:
        run.wait_first_frame()
        focus(find_window(run.pid))
        time.sleep(SETTLE_S)
        pairs = []
        for i in range(REPLACEMENTS_TIMED):
            if i % 2:
                floor = replace_floor_ms(programs, picture)
                pairs.append((_press_and_wait_frame(run, "F5") / 1e6, floor))
            else:
                viewer = _press_and_wait_frame(run, "F5") / 1e6
                pairs.append((viewer, replace_floor_ms(programs, picture)))
    return (statistics.median(v for v, _ in pairs), statistics.median(f for _, f in pairs),
            statistics.median(v / f for v, f in pairs))


def replacement_peak_growth(programs, small, big):
    """Peak RSS after REPLACEMENTS_FOR_MEMORY changes alternating the two
    pictures, minus the peak after the first change to the big one, in bytes.
    Both pictures are alone in their folder, so PageDown alternates them."""
    folder = tempfile.mkdtemp(dir=programs.work_dir)
    for path in (small, big):
        os.symlink(path, os.path.join(folder, os.path.basename(path)))
    try:
        with programs.run(programs.viewer(os.path.join(folder, os.path.basename(small)))) as run:
            run.wait_first_frame()
            focus(find_window(run.pid))
            _press_and_wait_frame(run, "Next")
            after_one = run.peak_rss_bytes()
            for _ in range(REPLACEMENTS_FOR_MEMORY - 1):
                _press_and_wait_frame(run, "Next")
            return run.peak_rss_bytes() - after_one
    finally:
        shutil.rmtree(folder)
