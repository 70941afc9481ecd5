# The frames of the fixed-size dialogs under a real window manager (openbox): each asks for no
# minimize and no maximize box and for a size that cannot change, and the window manager, taking
# them as fixed, allows neither maximizing nor resizing them. (openbox still draws its own
# iconify button on every dialog: it deliberately lets no hint remove a button.)
import re
import subprocess
import sys

from orvane_e2e import DEFAULT_TIMEOUT, Orvane, check, fixture, main, run_cases

MWM_FUNCTIONS, MWM_DECORATIONS = 1, 2
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 0x8, 0x10
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x20, 0x40


def prop(window, name):
    return subprocess.run(["xprop", "-id", window, name], capture_output=True, text=True,
                          timeout=DEFAULT_TIMEOUT).stdout


def check_fixed_frame(window, what):
    hints = re.search(r"=\s*(0x[0-9a-f]+),\s*(0x[0-9a-f]+),\s*(0x[0-9a-f]+)", prop(window, "_MOTIF_WM_HINTS"))
    check(hints, "%s has no Motif hints" % what)
    flags, functions, decorations = (int(v, 16) for v in hints.groups())
    if flags & MWM_FUNCTIONS:
        check(not functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE),
              "%s asks to be minimized or maximized: functions %#x" % (what, functions))
    check(flags & MWM_DECORATIONS and not decorations & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE),
          "%s asks for a minimize or maximize box: decorations %#x" % (what, decorations))
    sizes = prop(window, "WM_NORMAL_HINTS")
    low = re.search(r"minimum size: (\d+) by (\d+)", sizes)
    high = re.search(r"maximum size: (\d+) by (\d+)", sizes)
    check(low and high and low.groups() == high.groups(), "%s is not of a fixed size: %r" % (what, sizes))
    allowed = prop(window, "_NET_WM_ALLOWED_ACTIONS")
    for action in ("MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"):
        check("_NET_WM_ACTION_" + action not in allowed, "the window manager allows %s on %s" % (action, what))


def document_type(app):
    app.key("alt+d", "Return")  # Document > Type Specification...
    return app.wait_window("Document Type")


def about_box(app):
    app.key("alt", "Left", "Down", "Return")  # Help > About Orvane...
    return app.wait_window("About Orvane")


def failure_box(app):
    app.key("F2")
    app.wait_window("URL Link")
    app.key("Return")  # an empty link is refused in a message box
    return app.wait_window("Orvane")


CASES = [
    {"name": "Document Type", "open": document_type},
    {"name": "the About box", "open": about_box},
    {"name": "a dialog's failure message box", "open": failure_box},
]


def run_one(case):
    with Orvane(fixture("frames.htm", b"<P>frames")) as app:
        check_fixed_frame(case["open"](app), case["name"])


def credits_box():
    with Orvane(fixture("credits.htm", b""), keep_credits=True) as app:
        check_fixed_frame(app.credits_window(), "the credits box")
        app.close_credits()


if __name__ == "__main__":
    sys.exit(main(lambda: run_cases(CASES + [{"name": "the credits box", "run": credits_box}],
                                    lambda case: case["run"]() if "run" in case else run_one(case))))
