# Start-up under a real window manager: the command line as one file name, the credits box over the
# shown main window, and the main window's placement: the stored rectangle applied at start, a
# window closed maximized comes back maximized and restores to its rectangle, a window closed
# minimized comes back minimized and restores to its normal rectangle, not maximized; a rectangle
# stored at another scale is held to the screen, frame and all, with the dialogs over it; a missing
# command-line file's message is centred over the shown main window.
import os
import re
import subprocess
import sys

from orvane_e2e import (DEFAULT_TIMEOUT, Orvane, TestFailure, check, fixture, main, net_wm_state, poll,
                        run_cases, use_profile, window_geometry, window_state)

MAXIMIZED = {"MAXIMIZED_VERT", "MAXIMIZED_HORZ"}


def stored(path):
    with open(path, "rb") as f:
        m = re.search(rb"^WindowPosition=(.*?)\r?$", f.read(), re.M)
    return m.group(1).decode() if m else None


def wmctrl(*args):
    result = subprocess.run(["wmctrl", *args], capture_output=True, text=True, timeout=DEFAULT_TIMEOUT)
    if result.returncode != 0:
        raise TestFailure("wmctrl %s failed: %s" % (" ".join(args), result.stderr.strip()))


def ended(app):
    try:
        rc = app.process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise TestFailure("orvane did not end after the close request")
    check(rc == 0, "orvane ended with %s" % rc)


SCREEN = (1280, 1024)  # the runner's Xvfb screen; openbox reserves none of it


def frame_of(window):
    """(x, y, width, height) of a window with the frame the window manager gave it."""
    out = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], capture_output=True, text=True,
                         timeout=DEFAULT_TIMEOUT).stdout
    m = re.search(r"=\s*(\d+), (\d+), (\d+), (\d+)", out)
    left, right, top, bottom = (int(g) for g in m.groups()) if m else (0, 0, 0, 0)
    x, y, width, height = window_geometry(window)
    return x - left, y - top, width + left + right, height + top + bottom


def on_screen(rect):
    x, y, width, height = rect
    return x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1]


def wait_on_screen(window, what):
    poll(lambda: on_screen(frame_of(window)), DEFAULT_TIMEOUT,
         "%s on the screen, frame and all (it is at %r)" % (what, frame_of(window)))


def wait_geometry(window, expected, what):
    poll(lambda: window_geometry(window) == expected, DEFAULT_TIMEOUT,
         "%s: geometry %r (it is %r)" % (what, expected, window_geometry(window)))


def closed_maximized(case):
    ini = use_profile("maximized.ini", b"[Settings]\nWindowPosition=0,1,-1,-1,-1,-1,100,80,900,680\n")
    with Orvane() as app:
        wait_geometry(app.window, (100, 80, 800, 600), "the stored rectangle at start")
        wmctrl("-i", "-r", app.window, "-b", "add,maximized_vert,maximized_horz")
        poll(lambda: MAXIMIZED <= net_wm_state(app.window), DEFAULT_TIMEOUT, "the window maximized")
        poll(lambda: window_geometry(app.window)[2] > 1000, DEFAULT_TIMEOUT, "the maximized size")
        app.key("alt", "Down", "x")  # File > Exit
        ended(app)
    check(stored(ini) == "2,3,-1,-1,-1,-1,100,80,900,680", "stored at close: %r" % stored(ini))

    with Orvane() as app:
        poll(lambda: MAXIMIZED <= net_wm_state(app.window), DEFAULT_TIMEOUT, "the window maximized again")
        check(window_geometry(app.window)[2] > 1000, "maximized: %r" % (window_geometry(app.window),))
        wmctrl("-i", "-r", app.window, "-b", "remove,maximized_vert,maximized_horz")
        wait_geometry(app.window, (100, 80, 800, 600), "restored from maximized")
        app.key("alt", "Down", "x")
        ended(app)
    check(stored(ini) == "0,1,-1,-1,-1,-1,100,80,900,680", "stored after restoring: %r" % stored(ini))


def closed_minimized(case):
    ini = use_profile("minimized.ini", b"[Settings]\nWindowPosition=0,1,-1,-1,-1,-1,120,90,820,590\n")
    with Orvane() as app:
        wait_geometry(app.window, (120, 90, 700, 500), "the stored rectangle at start")
        # Maximized first: a window minimized from maximized still restores to its normal rectangle
        # after a restart, since it was not maximized at the moment of the close.
        wmctrl("-i", "-r", app.window, "-b", "add,maximized_vert,maximized_horz")
        poll(lambda: MAXIMIZED <= net_wm_state(app.window), DEFAULT_TIMEOUT, "the window maximized")
        subprocess.run(["xdotool", "windowminimize", "--sync", app.window], check=True, timeout=DEFAULT_TIMEOUT)
        poll(lambda: window_state(app.window) == "Iconic", DEFAULT_TIMEOUT, "the window minimized")
        wmctrl("-i", "-c", app.window)  # the window manager's close request
        ended(app)
    check(stored(ini) == "0,2,-1,-1,-1,-1,120,90,820,590", "stored at close: %r" % stored(ini))

    with Orvane(keep_credits=True) as app:
        poll(lambda: window_state(app.window) == "Iconic", DEFAULT_TIMEOUT, "the window minimized at start")
        app.close_credits()
        wmctrl("-i", "-a", app.window)  # activating a minimized window restores it
        poll(lambda: window_state(app.window) == "Normal", DEFAULT_TIMEOUT, "the window restored")
        wait_geometry(app.window, (120, 90, 700, 500), "restored from minimized")
        check(not (MAXIMIZED & net_wm_state(app.window)), "restored maximized: %r" % net_wm_state(app.window))


def closed_at_scale_one_started_at_two(case):
    ini = use_profile("scale.ini", b"[Settings]\nWindowPosition=0,1,-1,-1,-1,-1,401,284,1201,884\n")
    doc = fixture("scaled.htm", b"<P>x</P>")
    with Orvane(doc) as app:
        wait_geometry(app.window, (401, 284, 800, 600), "the stored rectangle at scale 1")
        app.key("alt", "Down", "Up", "Return")  # File > Exit, the menu's last item
        ended(app)
    text = stored(ini)
    check(text == "0,1,-1,-1,-1,-1,401,284,1201,884", "stored at close: %r" % text)

    # At scale 2 the same numbers are twice as large on the screen: the window, its status bar
    # and what is centred on it must still lie on the screen.
    with Orvane(doc, keep_credits=True, env={"QT_SCALE_FACTOR": "2"}) as app:
        wait_on_screen(app.window, "the main window")
        wait_on_screen(app.credits_window(), "the credits box")
        app.close_credits()
        app.focus()
        wait_on_screen(app.window, "the main window after start-up")
        app.key("F2")
        dialog = app.wait_window("URL Link")
        wait_on_screen(dialog, "the URL Link dialog")
        app.key("Escape")
        app.wait_closed(dialog, "URL Link")
        check(stored(ini) == text, "start-up changed the stored text to %r" % stored(ini))


def missing_file_message_over_the_main_window(case):
    use_profile("missing.ini", b"[Settings]\nWindowPosition=0,1,-1,-1,-1,-1,200,150,1000,750\n")
    missing = os.path.join(os.path.dirname(fixture("here.htm", b"")), "no such page.htm")
    with Orvane(args=[missing], keep_credits=True) as app:
        box = app.credits_window()  # the first box over the main window is the file's message
        check(window_state(app.window) == "Normal", "the main window is shown behind the message")
        x, y, w, h = window_geometry(box)
        centre = (x + w // 2, y + h // 2)
        check(abs(centre[0] - 600) <= 2 and abs(centre[1] - 450) <= 2,
              "the message is centred over the main window: %r" % (window_geometry(box),))
        app.close_credits()  # the message, by Enter
        app.close_credits()  # then the credits box
        app.focus()


def credits_over_the_main_window(case):
    use_profile("credits.ini", b"[Settings]\nWindowPosition=0,1,-1,-1,-1,-1,200,150,1000,750\n")
    with Orvane(keep_credits=True) as app:
        box = app.credits_window()
        check(window_state(app.window) == "Normal", "the main window is shown behind the credits box")
        x, y, w, h = window_geometry(box)
        centre = (x + w // 2, y + h // 2)
        check(abs(centre[0] - 600) <= 2 and abs(centre[1] - 450) <= 2,
              "the credits box is centred over the main window: %r" % (window_geometry(box),))
        app.close_credits()
        app.focus()


def unquoted_path_with_blanks(case):
    use_profile("args.ini", b"")
    doc = fixture("my first page.htm", b"<P>x</P>")
    words = doc.split(" ")
    with Orvane(doc, args=words) as app:
        poll(lambda: app.title() == "Orvane - [my first page.htm]", DEFAULT_TIMEOUT,
             "the file opened from three arguments (title %r)" % app.title())
        app.key("End", "y")
        app.save()
        check(app.saved_bytes() == b"<P>x</P>y", "saved %r" % app.saved_bytes())


CASES = [
    {"name": "a path with blanks, given unquoted as three arguments, is one file", "run": unquoted_path_with_blanks},
    {"name": "closed maximized, restarted: maximized, restores to the stored rectangle", "run": closed_maximized},
    {"name": "closed minimized, restarted: minimized, restores to the normal rectangle", "run": closed_minimized},
    {"name": "the credits box over the shown main window", "run": credits_over_the_main_window},
    {"name": "closed at scale 1, started at scale 2: the window and its dialogs on the screen",
     "run": closed_at_scale_one_started_at_two},
    {"name": "a missing command-line file's message centred over the shown main window",
     "run": missing_file_message_over_the_main_window},
]

if __name__ == "__main__":
    check(os.environ.get("E2E_WM") == "1", "startup.py needs a window manager (xvfb-run-test.sh --wm)")
    sys.exit(main(lambda: run_cases(CASES, lambda case: case["run"](case))))
