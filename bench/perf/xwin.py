"""Driving a program's window from outside with xdotool, as a user would."""

import ctypes
import subprocess
import time

XDOTOOL_TIMEOUT_S = 20


def _xdotool(*args):
    result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True,
                            timeout=XDOTOOL_TIMEOUT_S)
    if result.returncode != 0:
        raise RuntimeError("xdotool %s failed: %s" % (" ".join(map(str, args)),
                                                      result.stderr.strip()))
    return result.stdout


def _search(*query):
    try:
        return _xdotool("search", "--onlyvisible", *query).split()
    except RuntimeError:  # xdotool fails when nothing matches
        return []


def find_window(pid, timeout_s=10.0):
    """The visible, named top-level window of process pid (by _NET_WM_PID;
    the name leaves out the viewer's unnamed GL child window)."""
    deadline = time.monotonic() + timeout_s
    while time.monotonic() < deadline:
        found = _search("--all", "--pid", pid, "--name", ".")
        if found:
            return found[0]
        time.sleep(0.02)
    raise RuntimeError("no visible window for process %d" % pid)


def window_size(window):
    for line in _xdotool("getwindowgeometry", window).splitlines():
        line = line.strip()
        if line.startswith("Geometry:"):
            w, h = line.split()[1].split("x")
            return int(w), int(h)
    raise RuntimeError("no geometry for window %s" % window)


def place(window, width, height):
    """Moves the window to the top left corner and gives it the size: a
    window partly off the screen presents fewer pixels and runs faster."""
    _xdotool("windowmove", "--sync", window, 0, 0)
    if window_size(window) != (width, height):
        _xdotool("windowsize", "--sync", window, width, height)
    if window_size(window) != (width, height):
        raise RuntimeError("window %s did not take the size %dx%d" % (window, width, height))


def raise_window(window):
    _xdotool("windowraise", window)


def spin_drag(window):
    """A short left-button drag through the centre, released while moving,
    which leaves the viewer spinning."""
    width, height = window_size(window)
    x, y = width // 2, height // 2
    _xdotool("mousemove", "--window", window, x, y, "sleep", 0.05,
             "mousedown", 1, "sleep", 0.05,
             "mousemove", "--window", window, x + 6, y - 2, "sleep", 0.05,
             "mousemove", "--window", window, x + 12, y - 4, "sleep", 0.05,
             "mouseup", 1)


def focus(window):
    _xdotool("windowfocus", "--sync", window)


def press_key(key):
    """One key to the window that has the focus (see focus)."""
    _xdotool("key", key)


class KeySender:
    """Keys sent through XTest over a connection opened beforehand: a timing
    started just before press counts no process start (xdotool's own takes
    about 5 ms before its key goes out), only the key's way to the window
    that has the focus."""

    def __init__(self):
        self._x11 = ctypes.CDLL("libX11.so.6")
        self._xtst = ctypes.CDLL("libXtst.so.6")
        self._x11.XOpenDisplay.restype = ctypes.c_void_p
        self._x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x11.XStringToKeysym.restype = ctypes.c_ulong
        self._x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self._x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self._x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self._x11.XFlush.argtypes = [ctypes.c_void_p]
        self._x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                 ctypes.c_ulong]
        self._display = self._x11.XOpenDisplay(None)
        if not self._display:
            raise RuntimeError("cannot open the display for XTest")

    def keycode(self, key):
        """The keycode of a keysym name ("Next"), to look up before a timing."""
        return self._x11.XKeysymToKeycode(self._display, self._x11.XStringToKeysym(key.encode()))

    def press(self, keycode):
        self._xtst.XTestFakeKeyEvent(self._display, keycode, 1, 0)
        self._xtst.XTestFakeKeyEvent(self._display, keycode, 0, 0)
        self._x11.XFlush(self._display)

    def close(self):
        self._x11.XCloseDisplay(self._display)
