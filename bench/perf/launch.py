"""Starting a program under the swap-counting shim and watching it from outside.

The shim (bench/swapcount) keeps four little-endian 64-bit counters in the
file named by SWAPCOUNT_FILE: swaps so far, CLOCK_MONOTONIC after the first
swap, and after the latest one. time.monotonic_ns() reads the same clock, so
the time from exec to the first frame is a plain difference.
"""

import os
import signal
import struct
import subprocess
import tempfile
import time

# Xvfb tears a client down for a while after it exits; a program started in
# that window pays for it in XOpenDisplay (tens of ms), so runs keep a gap.
GAP_AFTER_EXIT_S = 0.3
FIRST_FRAME_TIMEOUT_S = 60.0
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def use_fresh_home(work_dir):
    """Every program the benchmarks start runs with an empty HOME under
    work_dir, so the tester's GTK and FLTK settings neither slow a run down
    nor get changed by one."""
    home = os.path.join(work_dir, "home")
    for name, sub in (("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
                      ("XDG_CACHE_HOME", ".cache")):
        os.environ[name] = os.path.join(home, sub)
        os.makedirs(os.environ[name], exist_ok=True)
    os.environ["HOME"] = home


class ProgramFailed(RuntimeError):
    pass


class Counters:
    def __init__(self, swaps, first_ns, last_ns, longest_gap_ns=0):
        self.swaps = swaps
        self.first_ns = first_ns
        self.last_ns = last_ns
        self.longest_gap_ns = longest_gap_ns


class Running:
    """One program run: started at exec_ns, counted by the shim."""

    def __init__(self, argv, shim, work_dir):
        fd, self.counter_file = tempfile.mkstemp(prefix="swaps-", dir=work_dir)
        os.close(fd)
        os.unlink(self.counter_file)
        self.log = tempfile.TemporaryFile(dir=work_dir)
        env = dict(os.environ, LD_PRELOAD=shim, SWAPCOUNT_FILE=self.counter_file)
        self.argv = argv
        self.exec_ns = time.monotonic_ns()
        self.process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.pid = self.process.pid

    def counters(self):
        try:
            with open(self.counter_file, "rb") as f:
                data = f.read(32)
        except FileNotFoundError:
            return Counters(0, 0, 0)
        if len(data) < 32:
            return Counters(0, 0, 0)
        return Counters(*struct.unpack("<Qqqq", data))

    def restart_longest_gap(self):
        """The shim's longest gap counts from now on."""
        with open(self.counter_file, "r+b") as f:
            f.seek(24)
            f.write(struct.pack("<q", 0))

    def wait_first_frame(self):
        """Nanoseconds from exec to the end of the first swap."""
        deadline = time.monotonic() + FIRST_FRAME_TIMEOUT_S
        while time.monotonic() < deadline:
            first = self.counters().first_ns
            if first:
                return first - self.exec_ns
            if self.process.poll() is not None:
                self.fail("exited before its first frame")
            time.sleep(0.0005)
        self.fail("showed no frame in %d s" % FIRST_FRAME_TIMEOUT_S)

    def wait_swaps_past(self, count, timeout_s=10.0):
        deadline = time.monotonic() + timeout_s
        while self.counters().swaps <= count:
            if time.monotonic() > deadline:
                self.fail("drew no new frame in %d s" % timeout_s)
            time.sleep(0.005)

    def cpu_seconds(self):
        """User plus system time of all its threads, from /proc/PID/stat."""
        with open("/proc/%d/stat" % self.pid) as f:
            # The command name may hold spaces; the fields after it do not.
            fields = f.read().rsplit(")", 1)[1].split()
        utime, stime = int(fields[11]), int(fields[12])
        return (utime + stime) / CLOCK_TICKS

    def peak_rss_bytes(self):
        with open("/proc/%d/status" % self.pid) as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) * 1024
        self.fail("has no VmHWM in /proc")

    def fail(self, what):
        self.terminate()
        self.log.seek(0)
        output = self.log.read().decode(errors="replace").strip()
        self.stop()
        raise ProgramFailed("%s %s%s" % (" ".join(self.argv), what,
                                          (":\n" + output) if output else ""))

    def pause(self):
        self.process.send_signal(signal.SIGSTOP)

    def resume(self):
        self.process.send_signal(signal.SIGCONT)

    def terminate(self):
        if self.process.poll() is None:
            # A stopped process would hold the SIGTERM until continued.
            self.process.send_signal(signal.SIGCONT)
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def stop(self):
        self.terminate()
        self.log.close()
        if os.path.exists(self.counter_file):
            os.unlink(self.counter_file)
        time.sleep(GAP_AFTER_EXIT_S)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if not self.log.closed:
            self.stop()
