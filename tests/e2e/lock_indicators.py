# The CAP and NUM panes follow the X server's keyboard lock indicators, and the lock states do not
# disturb the accelerator table: with Caps Lock on, Alt+E is still Emphasis and letters come in upper
# case; with Num Lock on, Ctrl+1 on the main row is still Heading 1.
#
# Scroll Lock drives no indicator in the X server's default keymap, so SCRL is not exercised here.
import sys

from orvane_e2e import Orvane, check, fixture, main

F = b"abc"
# The panes are polled a few times a second; this bounds the wait, it is not a speed requirement.
INDICATOR_WAIT = 5.0


def test():
    doc = fixture("locks.htm", F)
    with Orvane(doc) as app:
        trace = app.trace
        trace.expect_absent(r"indicator .*", 0)  # everything starts off, and off panes are empty

        app.key("Caps_Lock")
        trace.expect(r"indicator 1 CAP", timeout=INDICATOR_WAIT)
        app.key("alt+e", "x")
        app.save()
        app.key("Caps_Lock")
        trace.expect(r"indicator 1 off", timeout=INDICATOR_WAIT)

        app.key("Num_Lock")
        trace.expect(r"indicator 2 NUM", timeout=INDICATOR_WAIT)
        app.key("ctrl+1")
        trace.expect(r"command 32841 ran")
        app.key("Num_Lock")
        trace.expect(r"indicator 2 off", timeout=INDICATOR_WAIT)

        app.save()
        got = app.saved_bytes()
        check(got == b"<EM>X<H1></H1></EM>abc", "saved %r" % got)
        others = [l for l in trace.lines() if l.startswith("indicator ") and l[10] not in "12"]
        check(not others, "other indicators changed: %r" % others)
    return 0


if __name__ == "__main__":
    sys.exit(main(test))
