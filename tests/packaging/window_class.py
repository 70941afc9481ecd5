# The main window's class hint on a real X server holds the name the desktop entry's StartupWMClass
# gives (as its instance or its class name), so a desktop shows the running program under the
# entry it was started from.
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from orvane_e2e import DEFAULT_TIMEOUT, Orvane, check, main  # noqa: E402


def desktop_key(path, key):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith(key + "="):
                return line[len(key) + 1:].rstrip("\n")
    return None


def wm_class(window):
    """The window's WM_CLASS as (instance, class)."""
    out = subprocess.run(["xprop", "-id", window, "WM_CLASS"], capture_output=True, text=True,
                         timeout=DEFAULT_TIMEOUT).stdout
    m = re.search(r'WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"', out)
    check(m, "the main window has no WM_CLASS: %r" % out)
    return m.group(1), m.group(2)


def test():
    entry = sys.argv[1]
    wanted = desktop_key(entry, "StartupWMClass")
    check(wanted, "%s has no StartupWMClass" % entry)
    with Orvane() as app:
        instance, klass = wm_class(app.window)
    check(wanted in (instance, klass), "WM_CLASS is (%r, %r); the desktop entry's StartupWMClass is %r" % (
        instance, klass, wanted))
    print("ok   WM_CLASS (%r, %r) holds the desktop entry's StartupWMClass %r" % (instance, klass, wanted))
    return 0


if __name__ == "__main__":
    sys.exit(main(test))
