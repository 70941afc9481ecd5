# Start-up under a real window manager: the command line as one file name, the credits box over the
# shown main window, and the main window's placement: the stored rectangle applied at start, a
# window closed maximized comes back maximized and restores to its rectangle, a window closed
# minimized comes back minimized and restores to its normal rectangle, not maximized.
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
]

if __name__ == "__main__":
    check(os.environ.get("E2E_WM") == "1", "startup.py needs a window manager (xvfb-run-test.sh --wm)")
    sys.exit(main(lambda: run_cases(CASES, lambda case: case["run"](case))))
