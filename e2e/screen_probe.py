"""Watches an X display from outside for a program's first painted window:
the first top-level window, new since a snapshot, that is shown and whose
content is no longer one plain colour. Works for any program alike, with or
without a line of its own to say it painted. Standard library only: libX11
through ctypes."""

import ctypes
import ctypes.util
import time

_ZPIXMAP = 2
_IS_VIEWABLE = 2
_COLOUR_PLANES = 0x00FFFFFF  # the padding byte of 32-bit pixels reads as zero


class _WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class _Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class ScreenProbe:
    def __init__(self, display):
        path = ctypes.util.find_library("X11") or "libX11.so.6"
        x = self._x = ctypes.CDLL(path)
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_WindowAttributes)]
        x.XGetImage.restype = ctypes.POINTER(_Image)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XSetWindowBackground.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
        x.XClearWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        # A window that goes away between two requests is no reason to end.
        self._ignore_errors = _ERROR_HANDLER(lambda display, event: 0)
        x.XSetErrorHandler(self._ignore_errors)
        self._display = x.XOpenDisplay(display.encode())
        if not self._display:
            raise RuntimeError(f"cannot open display {display}")
        self._root = x.XDefaultRootWindow(self._display)
        # A window shows what lay beneath it until it is first drawn; on the
        # server's patterned root that would read as painted at once.
        x.XSetWindowBackground(self._display, self._root, 0)
        x.XClearWindow(self._display, self._root)
        x.XSync(self._display, 0)

    def close(self):
        if self._display:
            self._x.XCloseDisplay(self._display)
            self._display = None

    def top_level_windows(self):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self._x.XQueryTree(self._display, self._root, ctypes.byref(root), ctypes.byref(parent),
                                  ctypes.byref(children), ctypes.byref(count)):
            return set()
        found = {children[i] for i in range(count.value)}
        if children:
            self._x.XFree(children)
        return found

    def _painted(self, window):
        attributes = _WindowAttributes()
        if not self._x.XGetWindowAttributes(self._display, window, ctypes.byref(attributes)):
            return False
        if attributes.map_state != _IS_VIEWABLE or attributes.width < 2 or attributes.height < 2:
            return False
        image = self._x.XGetImage(self._display, window, 0, 0, attributes.width, attributes.height,
                                  _COLOUR_PLANES, _ZPIXMAP)
        if not image:
            return False
        try:
            size = image.contents.bytes_per_line * image.contents.height
            pixels = ctypes.string_at(image.contents.data, size)
            step = image.contents.bits_per_pixel // 8
            # Row padding, if any, is zero like a black pixel; plain black
            # then still reads as one colour.
            return pixels != pixels[:step] * (size // step)
        finally:
            self._x.XFree(image.contents.data)
            self._x.XFree(image)

    def wait_for_first_paint(self, known, alive, seconds=20.0, interval=0.002):
        """Polls until a top-level window not in `known` shows more than one
        colour; returns the monotonic time it was seen. `alive()` false ends
        the wait with an error."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for window in self.top_level_windows() - known:
                if self._painted(window):
                    return time.monotonic()
            if not alive():
                raise RuntimeError("the program ended before painting")
            time.sleep(interval)
        raise RuntimeError(f"no painted window within {seconds:.0f} s")
