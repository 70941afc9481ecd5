# View > Toolbar and View > Status Bar, chosen from the menu with the keyboard, hide and show their
# bars. Seen on the screen: with no document open the MDI area is plain grey, so the first and last
# all-grey rows of the window move by the height of a bar when it goes and come back when it returns.
import sys

from orvane_e2e import Orvane, Screen, TestFailure, check, main, poll

MDI_GREY = (0x80, 0x80, 0x80)


def grey_span(app):
    """(first, last) all-grey row of the main window, in window coordinates."""
    x, y, w, h = app.geometry()
    screen = Screen()
    x0, x1 = x + 8, x + w - 8
    rows = [r for r in range(h) if screen.row_is(y + r, x0, x1, MDI_GREY)]
    if not rows:
        raise TestFailure("no plain grey row in the window")
    return rows[0], rows[-1]


def toggle(app, mnemonic, command):
    app.key("alt+v")
    app.trace.expect(r"menu &View")
    app.key(mnemonic)
    app.trace.expect(r"command %d ran" % command)


def wait_span(app, predicate, what):
    last = []

    def settled():
        last[:] = [grey_span(app)]
        return predicate(*last[0])

    try:
        poll(settled, 10.0, what)
    except TestFailure as e:
        raise TestFailure("%s; grey rows now %r" % (e, last))
    return last[0]


def test():
    with Orvane() as app:
        # The first picture may still be being painted: take the one that two shots in a row agree on.
        seen = []

        def steady():
            seen.append(grey_span(app))
            return len(seen) > 1 and seen[-1] == seen[-2]

        poll(steady, 10.0, "a steady picture of the window")
        top, bottom = seen[-1]
        check(top > 20, "grey starts at row %d: no menu bar and toolbar above it?" % top)

        toggle(app, "t", 59392)
        hidden_top, _ = wait_span(app, lambda t, b: t < top, "the toolbar to go")
        check(top - hidden_top >= 16, "the toolbar was only %d rows high" % (top - hidden_top))
        toggle(app, "t", 59392)
        wait_span(app, lambda t, b: t == top, "the toolbar to come back")

        toggle(app, "s", 59393)
        _, hidden_bottom = wait_span(app, lambda t, b: b > bottom, "the status bar to go")
        check(hidden_bottom - bottom >= 10, "the status bar was only %d rows high" % (hidden_bottom - bottom))
        toggle(app, "s", 59393)
        wait_span(app, lambda t, b: b == bottom and t == top, "the status bar to come back")
    return 0


if __name__ == "__main__":
    sys.exit(main(test))
