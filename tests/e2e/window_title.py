# The main window's title as the window manager gets it: "Orvane" alone with no document, and the
# active document's title added once, whether the document window is maximized or not. (A maximized
# MDI child adds its own "[title]" to the frame's title; the frame must not add the name as well.)
import sys

from orvane_e2e import Orvane, check, fixture, main


def test():
    with Orvane(name="empty") as app:
        check(app.title() == "Orvane", "title with no document: %r" % app.title())

    with Orvane(fixture("title.htm", b"abc"), name="document") as app:
        title = app.title()
        check(title.startswith("Orvane - "), "title %r does not start with the program's name" % title)
        check(title.count("title.htm") == 1, "the document's name is in the title %d times: %r" % (
            title.count("title.htm"), title))
    return 0


if __name__ == "__main__":
    sys.exit(main(test))
