# Shared helpers for the end-to-end scripts: start orvane on a fixture, drive it with xdotool,
# read its trace and the saved bytes. Standard library only; run under xvfb-run-test.sh.
import os
import re
import subprocess
import sys
import time

DEFAULT_TIMEOUT = 10.0
IDLE_TEXT = "Copyright (C) 2026 The Orvane developers"
SAVE = 57603


class TestFailure(Exception):
    pass


class StartupFailure(TestFailure):
    """The program could not be started or driven at all: later cases would fail the same way."""


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def scratch_dir():
    path = os.environ.get("E2E_TMP") or os.path.join("/tmp", "orvane-e2e-%d" % os.getpid())
    os.makedirs(path, exist_ok=True)
    return path


def xdotool(*args, timeout=DEFAULT_TIMEOUT):
    """Runs xdotool and returns its standard output (stripped); a failure raises."""
    try:
        result = subprocess.run(["xdotool", *[str(a) for a in args]], capture_output=True, text=True,
                                timeout=timeout)
    except subprocess.TimeoutExpired:
        raise TestFailure("xdotool %s got no answer in %.0fs" % (" ".join(map(str, args)), timeout))
    if result.returncode != 0:
        raise TestFailure("xdotool %s failed: %s" % (" ".join(map(str, args)), result.stderr.strip()))
    return result.stdout.strip()


def focused_window():
    """The window with the keyboard focus, or None while there is none (between two windows the
    focus may briefly be the X server's pointer root, which xdotool reports as an error)."""
    result = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True,
                            timeout=DEFAULT_TIMEOUT)
    return result.stdout.strip() if result.returncode == 0 else None


def poll(predicate, timeout, what):
    """Calls predicate until it returns something true, or fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TestFailure("timed out after %.1fs waiting for %s" % (timeout, what))
        time.sleep(0.05)


class Trace:
    """The program's trace lines ("orvane: ..." on standard error), read from the file they go to.

    A cursor marks how far expectations have consumed the trace, so a test can ask for lines in
    order and for lines that did not appear since a mark."""

    PREFIX = "orvane: "

    def __init__(self, path):
        self.path = path
        self.cursor = 0

    def lines(self):
        try:
            with open(self.path, "rb") as f:
                data = f.read()
        except FileNotFoundError:
            return []
        # Only complete lines: the last one may still be being written.
        text = data.decode("utf-8", "replace")
        complete = text[: text.rfind("\n") + 1] if "\n" in text else ""
        return [l[len(self.PREFIX):] for l in complete.splitlines() if l.startswith(self.PREFIX)]

    def mark(self):
        return len(self.lines())

    def since(self, mark):
        return self.lines()[mark:]

    def expect(self, pattern, timeout=DEFAULT_TIMEOUT):
        """Waits for a line after the cursor matching the whole regular expression; moves past it."""
        regex = re.compile(pattern)

        def found():
            for i, line in enumerate(self.lines()[self.cursor:], start=self.cursor):
                if regex.fullmatch(line):
                    return (i, line)
            return None

        try:
            index, line = poll(found, timeout, "trace line /%s/" % pattern)
        except TestFailure:
            raise TestFailure("no trace line /%s/ after line %d; trace since then:\n  %s" % (
                pattern, self.cursor, "\n  ".join(self.lines()[self.cursor:]) or "(nothing)"))
        self.cursor = index + 1
        return line

    def expect_absent(self, pattern, mark):
        regex = re.compile(pattern)
        hits = [l for l in self.since(mark) if regex.fullmatch(l)]
        check(not hits, "unexpected trace line(s) /%s/: %r" % (pattern, hits))


class Orvane:
    """One run of the orvane binary on the test's display, with its trace in a file.

    Start-up ends with the credits box over the main window; unless keep_credits is given it is
    closed with Enter before anything else is sent. `args` gives the command line's arguments
    themselves, in place of the one document; `env` sets variables of the program's environment
    only (the test's own tools keep theirs)."""

    def __init__(self, document=None, name="orvane", keep_credits=False, args=None, env=None):
        self.binary = os.environ["ORVANE_BIN"]
        self.dir = scratch_dir()
        self.trace_path = os.path.join(self.dir, name + ".trace")
        self.document = document
        # A recovery directory of its own, empty, unless the test named one: a program the test
        # killed with unsaved changes leaves journals that the next start must not find.
        state = (env or {}).get("ORVANE_STATE_DIR") or _given_state_dir or fresh_state_dir(name)
        env = dict(os.environ, ORVANE_TRACE="1", **(env or {}))
        env["ORVANE_STATE_DIR"] = state
        self.state_dir = env["ORVANE_STATE_DIR"]
        args = [self.binary] + (args if args is not None else [document] if document else [])
        self.stderr = open(self.trace_path, "wb")
        self.killed = False  # ended by the test itself with SIGKILL: not a crash of the program
        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=self.stderr, env=env)
        self.trace = Trace(self.trace_path)
        self.window = None
        try:
            self.window = self._wait_for_window()
            if keep_credits:
                return
            self.close_credits()
            self.trace.expect("status " + re.escape(IDLE_TEXT))
            self.focus()
            # A key that changes nothing, answered in the trace: once it is there, the program has
            # taken the focus and every key sent from now on reaches it in order.
            self.key("ctrl+s")
            self.trace.expect("command %d (ran|greyed)" % SAVE)
        except TestFailure as e:
            self._end()
            raise StartupFailure("could not drive orvane (is Ctrl+S, the Save accelerator, answered?): %s" % e)
        except Exception:
            self._end()
            raise

    def _wait_for_window(self):
        """The main window (its title starts with the program's name), mapped or minimized."""
        def found():
            if self.process.poll() is not None:
                raise TestFailure("orvane exited with %s before showing a window:\n%s" % (
                    self.process.returncode, self.trace_text()))
            for window in self._windows_named_like("^Orvane"):
                if transient_for(window):
                    continue  # a box over the main window (the credits box has the program's name)
                if self._visible(window) or window_state(window) == "Iconic":
                    return window
            return None

        return poll(found, 20.0, "the orvane main window to be shown")

    def _windows_named_like(self, pattern):
        """This run's windows, mapped or not, whose title matches the regular expression."""
        result = subprocess.run(["xdotool", "search", "--pid", str(self.process.pid)],
                                capture_output=True, text=True, timeout=DEFAULT_TIMEOUT)
        return [w for w in result.stdout.split() if re.match(pattern, self.title_of(w) or "")]

    def _visible(self, window):
        return window in self._visible_windows()

    def _visible_windows(self):
        """The ids of this run's mapped windows."""
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                capture_output=True, text=True, timeout=DEFAULT_TIMEOUT)
        return result.stdout.split()

    def credits_window(self):
        """Waits for the credits box: the run's mapped window over the main window."""
        def found():
            others = [w for w in self._visible_windows() if w != self.window and transient_for(w)]
            return others[0] if others else None

        return poll(found, DEFAULT_TIMEOUT, "the credits box")

    def close_credits(self):
        box = self.credits_window()
        if os.environ.get("E2E_WM") != "1":
            xdotool("windowfocus", "--sync", box)
        poll(lambda: focused_window() == box, DEFAULT_TIMEOUT, "the focus in the credits box")
        self.key("Return")
        poll(lambda: box not in self._visible_windows(), DEFAULT_TIMEOUT, "the credits box to close")

    def title_of(self, window):
        result = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True,
                                timeout=DEFAULT_TIMEOUT)
        return result.stdout.rstrip("\n") if result.returncode == 0 else None

    def focus(self):
        if os.environ.get("E2E_WM") == "1":
            xdotool("windowactivate", "--sync", self.window)
        else:
            xdotool("windowfocus", "--sync", self.window)
        poll(lambda: focused_window() == self.window, DEFAULT_TIMEOUT, "the keyboard focus")

    def key(self, *keys):
        """Sends key chords (xdotool names: "alt+e", "ctrl+Return") to the focused window, in order."""
        xdotool("key", "--delay", "20", *keys)

    def windows_named(self, name):
        """This run's visible windows whose title is exactly `name`."""
        # xdotool's --name search also matches other windows of the process; compare titles here.
        return [window for window in self._visible_windows() if self.title_of(window) == name]

    def wait_window(self, name):
        """Waits for a window of this run titled exactly `name` to show and have the focus."""
        window = poll(lambda: (self.windows_named(name) or [None])[0], DEFAULT_TIMEOUT,
                      "a window titled %r" % name)
        if os.environ.get("E2E_WM") != "1":
            # Plain X gives a new window no focus: the window manager's part is played here.
            xdotool("windowfocus", "--sync", window)
        poll(lambda: focused_window() == window, DEFAULT_TIMEOUT, "the focus in %r" % name)
        return window

    def wait_closed(self, window, name):
        poll(lambda: window not in self.windows_named(name), DEFAULT_TIMEOUT, "%r to close" % name)

    def wait_main_focus(self):
        """Waits for the keyboard focus to come back to the main window (given to it on plain X)."""
        if os.environ.get("E2E_WM") != "1":
            self.focus()
        poll(lambda: focused_window() == self.window, DEFAULT_TIMEOUT, "the focus in the main window")

    def title(self):
        return xdotool("getwindowname", self.window)

    def geometry(self):
        """(x, y, width, height) of the main window's client area on the screen."""
        return window_geometry(self.window)

    def save(self, expect="ran"):
        """Presses Ctrl+S and waits until the program has handled it (every earlier key too)."""
        self.key("ctrl+s")
        self.trace.expect("command %d %s" % (SAVE, expect))

    def saved_bytes(self):
        with open(self.document, "rb") as f:
            return f.read()

    def trace_text(self):
        try:
            with open(self.trace_path, "rb") as f:
                return f.read().decode("utf-8", "replace")
        except FileNotFoundError:
            return ""

    def _end(self):
        """Ends the program if it still runs; returns its exit status when it had ended by itself."""
        status = self.process.poll()
        if status is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=5)
        self.stderr.close()
        return status

    def kill(self):
        """Kills the program at once (SIGKILL), as a crash or a power cut would; its end is not
        counted against it."""
        self.killed = True
        self.process.kill()
        self.process.wait(timeout=10)

    def close(self):
        """Ends the run. A program that ended by itself must have ended well: a crash, or a report of
        a sanitizer build (which ends the program with a non-zero status), fails the test."""
        status = self._end()
        if status and not (self.killed and status == -9):
            raise TestFailure("orvane ended with %s:\n%s" % (status, self.trace_text()[-4000:]))

    def __enter__(self):
        return self

    def __exit__(self, exc_type, *exc):
        if exc_type is None:
            self.close()
        else:
            # The test has failed already: its own failure comes first, the exit is only noted.
            status = self._end()
            if status:
                print("note: orvane had ended with %s:\n%s" % (status, self.trace_text()[-4000:]))
        return False


def exit_by_menu(app):
    """File > Exit from the keyboard; waits for the program to end on its own."""
    app.key("alt", "Down", "x")  # the bar's first menu: "f" would also match &Font
    try:
        rc = app.process.wait(timeout=10)
    except Exception:
        raise TestFailure("orvane did not end after File > Exit")
    check(rc == 0, "orvane ended with %s" % rc)


_given_state_dir = None
_state_dirs = 0


def fresh_state_dir(name="orvane"):
    """A new, empty recovery directory's parent in the scratch directory; its path."""
    global _state_dirs
    _state_dirs += 1
    path = os.path.join(scratch_dir(), "state-%s-%d" % (name, _state_dirs))
    os.makedirs(path, exist_ok=True)
    return path


def use_state_dir(path):
    """Points the next runs at this recovery directory's parent (None: a fresh one for each run), so
    that a run finds the journals an earlier one left."""
    global _given_state_dir
    _given_state_dir = path
    return path


def use_profile(name, text=None):
    """Points the next runs at a profile of their own, with this text (or none)."""
    path = os.path.join(scratch_dir(), name)
    if text is None:
        if os.path.exists(path):
            os.remove(path)
    else:
        with open(path, "wb") as f:
            f.write(text)
    os.environ["ORVANE_INI"] = path
    return path


def fixture(name, data):
    """Writes a document file with exactly these bytes into the scratch directory; returns its path."""
    path = os.path.join(scratch_dir(), name)
    with open(path, "wb") as f:
        f.write(data)
    return path


_keys_given = {}  # character -> the spare key code it was given for this X server


def key_for(ch):
    """A key code that types ch. xdotool would map a character the keyboard lacks onto a spare key
    only while it types it, and a program that reads the keyboard map after the map was changed
    back gets nothing (it happened on busy machines); here the character keeps its key for the rest
    of the run, given a moment to reach the program before it is used."""
    if ch not in _keys_given:
        out = subprocess.run(["xmodmap", "-pke"], capture_output=True, text=True, check=True,
                             timeout=DEFAULT_TIMEOUT).stdout
        free = [int(m.group(1)) for m in re.finditer(r"^keycode\s+(\d+) =\s*$", out, re.M)
                if int(m.group(1)) not in _keys_given.values()]
        code = free[-1]
        subprocess.run(["xmodmap", "-e", "keycode %d = U%04X" % (code, ord(ch))], check=True,
                       timeout=DEFAULT_TIMEOUT)
        _keys_given[ch] = code
        time.sleep(0.5)
    return _keys_given[ch]


def type_characters(text):
    """Types text one character at a time, those beyond ASCII on keys of their own (key_for)."""
    for ch in text:
        if ord(ch) < 0x80:
            xdotool("type", ch)
        else:
            key_for(ch)
            xdotool("key", "U%04X" % ord(ch))
        time.sleep(0.08)


def saved_after_keys(document, steps):
    """Starts orvane on the document file, sends the steps in order (an xdotool key chord, or
    ("type", text) typed character by character), saves with Ctrl+S and returns the file's bytes."""
    with Orvane(document) as app:
        for step in steps:
            if isinstance(step, tuple):
                type_characters(step[1])
            else:
                app.key(step)
        app.save()
        return app.saved_bytes()


def transient_for(window):
    """The window a dialog window stands over (its WM_TRANSIENT_FOR), or None."""
    out = subprocess.run(["xprop", "-id", window, "WM_TRANSIENT_FOR"], capture_output=True, text=True,
                         timeout=DEFAULT_TIMEOUT).stdout
    m = re.search(r"window id # (0x[0-9a-f]+)", out)
    return m.group(1) if m else None


def window_state(window):
    """The window's ICCCM state as the window manager set it: "Normal", "Iconic", or None."""
    out = subprocess.run(["xprop", "-id", window, "WM_STATE"], capture_output=True, text=True,
                         timeout=DEFAULT_TIMEOUT).stdout
    m = re.search(r"window state: (\w+)", out)
    return m.group(1) if m else None


def net_wm_state(window):
    """The window's _NET_WM_STATE atoms, without their prefix: {"MAXIMIZED_VERT", "HIDDEN", ...}."""
    out = subprocess.run(["xprop", "-id", window, "_NET_WM_STATE"], capture_output=True, text=True,
                         timeout=DEFAULT_TIMEOUT).stdout
    return set(re.findall(r"_NET_WM_STATE_(\w+)", out))


def window_geometry(window):
    """(x, y, width, height) of a window's client area on the screen."""
    out = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True,
                         timeout=DEFAULT_TIMEOUT, check=True).stdout
    field = lambda name: int(re.search(name + r":\s+(-?\d+)", out).group(1))
    return field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")


class Screen:
    """A screenshot of the whole screen as 8-bit RGB rows (ImageMagick's import)."""

    def __init__(self):
        path = os.path.join(scratch_dir(), "screen.ppm")
        subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:" + path], check=True,
                       capture_output=True, timeout=30)
        with open(path, "rb") as f:
            data = f.read()
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        check(m and int(m.group(3)) == 255, "import did not write an 8-bit PPM")
        self.width, self.height = int(m.group(1)), int(m.group(2))
        self.pixels = data[m.end():]

    def save(self, path):
        """Writes this very screenshot to an image file, its format by the name's extension."""
        ppm = os.path.join(scratch_dir(), "save.ppm")
        with open(ppm, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (self.width, self.height) + self.pixels)
        subprocess.run(["convert", "ppm:" + ppm, path], check=True, capture_output=True, timeout=30)

    def row(self, y, x0, x1):
        start = (y * self.width + x0) * 3
        return self.pixels[start:start + (x1 - x0) * 3]

    def pixel(self, x, y):
        return tuple(self.row(y, x, x + 1))

    def row_is(self, y, x0, x1, rgb):
        return self.row(y, x0, x1) == bytes(rgb) * (x1 - x0)


def run_cases(cases, run_one):
    """Runs each case (a dict with "name") with run_one; reports every failure, not only the first."""
    failures = []
    passed = 0
    for case in cases:
        try:
            run_one(case)
            passed += 1
            print("ok   %s" % case["name"])
        except TestFailure as e:
            failures.append(case["name"])
            print("FAIL %s: %s" % (case["name"], e))
            if isinstance(e, StartupFailure):
                print("stopping: the remaining cases cannot run either")
                break
        finally:
            sys.stdout.flush()
    print("%d of %d cases passed" % (passed, len(cases)))
    return 1 if failures else 0


def main(test):
    """Runs a test function; a TestFailure becomes exit code 1 with its message."""
    try:
        rc = test()
    except TestFailure as e:
        print("FAIL: %s" % e)
        return 1
    return rc or 0
