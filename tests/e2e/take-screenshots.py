# Not a test: takes screenshots of the main window for a person to look at.
#
#   ORVANE_BIN=build/orvane tests/e2e/xvfb-run-test.sh [--wm] tests/e2e/take-screenshots.py [DIR]
#
# writes PNG files into DIR (default /tmp/e2e-shots): no document, a document, and a document with
# the Structure menu, its Headings submenu, the Font menu and the Style menu (Center highlighted) open.
import os
import sys

from orvane_e2e import Orvane, Screen, fixture, main, poll

SAMPLE = (b"<HTML>\r\n<HEAD>\r\n<TITLE>Sample</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
          b"<H1>Orvane</H1>\r\n<P>A paragraph with <B>bold</B> and <EM>emphasis</EM>.</P>\r\n"
          b"</BODY>\r\n</HTML>\r\n")


def shoot(directory, name, previous=None):
    """Saves the screen as NAME.png once it differs from `previous` (the menu has been painted)."""
    path = os.path.join(directory, name + ".png")
    shots = []

    def painted():
        shots.append(Screen())
        return previous is None or shots[-1].pixels != previous.pixels

    poll(painted, 10.0, "the screen to change before " + name)
    shots[-1].save(path)
    print(path)
    return shots[-1]


def test():
    directory = sys.argv[1] if len(sys.argv) > 1 else "/tmp/e2e-shots"
    suffix = "-wm" if os.environ.get("E2E_WM") == "1" else ""
    os.makedirs(directory, exist_ok=True)

    with Orvane(name="empty") as app:
        shoot(directory, "no-document" + suffix)

    with Orvane(fixture("sample.htm", SAMPLE), name="sample") as app:
        base = shoot(directory, "document" + suffix)
        app.key("alt+s")
        app.trace.expect(r"menu &Structure")
        shoot(directory, "structure-menu" + suffix, base)
        app.key("Right")
        app.trace.expect(r"menu Headings")
        shoot(directory, "structure-headings" + suffix, base)
        app.key("Escape", "Escape", "Escape")
        app.key("alt+y")
        app.trace.expect(r"menu St&yle")
        app.key("Down", "Down", "Down")
        app.trace.expect(r"status Define a centered area")
        shoot(directory, "style-center" + suffix, base)
        app.key("Left")
        app.trace.expect(r"menu &Font")
        shoot(directory, "font-menu" + suffix, base)
        app.key("Escape", "Escape")
    return 0


if __name__ == "__main__":
    sys.exit(main(test))
