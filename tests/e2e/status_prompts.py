# Status-bar prompts while menus are navigated with the keyboard under a real X server: the
# highlighted item's prompt, an empty pane for an item without one, the idle text once the menu
# closes, and a command chosen from the menu with Return.
import re
import sys

from orvane_e2e import IDLE_TEXT, Orvane, check, fixture, main

F = b"<P>text</P>\r\n"
IDLE = "status " + re.escape(IDLE_TEXT)


def test():
    doc = fixture("prompts.htm", F)
    with Orvane(doc) as app:
        trace = app.trace

        # St&yle has no accelerator on Alt+Y: the mnemonic opens it on its first item, Address.
        app.key("alt+y")
        trace.expect(r"menu St&yle")
        trace.expect(r"status Define address style")
        app.key("Down", "Down", "Down")
        trace.expect(r"status Define blinking text style")
        trace.expect(r"status Define a block quoting style")
        trace.expect(r"status Define a centered area")

        # Left to the Font menu: Bold has no prompt, so the pane goes empty.
        app.key("Left")
        trace.expect(r"menu &Font")
        trace.expect(r"status ")
        # Italic, Strike Through, Teletype and Underline have none either: nothing may show up
        # until Right goes back to the Style menu.
        mark = trace.mark()
        app.key("Down", "Down", "Down", "Down", "Right")
        trace.expect(r"menu St&yle")
        trace.expect(r"status Define address style")
        between = trace.since(mark)
        between = between[: between.index("menu St&yle")]
        shown = [l for l in between if l.startswith("status ") and not re.fullmatch("status |" + IDLE, l)]
        check(not shown, "items without a prompt showed %r" % shown)

        # Closing the menu brings the idle text back.
        app.key("Escape")
        trace.expect(IDLE)
        app.key("Escape")

        # Style > Strong from the menu inserts what Alt+S does not.
        app.key("alt+y")
        trace.expect(r"menu St&yle")
        app.key(*["Down"] * 11)
        trace.expect(r"status Define strong \(bold-like\) text")
        mark = trace.mark()
        app.key("Return")
        trace.expect(r"command 32780 ran")
        app.save()
        got = app.saved_bytes()
        check(got == b"<STRONG></STRONG>" + F, "saved %r" % got)
        statuses = [l for l in trace.since(mark) if l.startswith("status ")]
        check(statuses and re.fullmatch(IDLE, statuses[-1]),
              "after the menu closed the pane shows %r, not the idle text" % (statuses[-1:] or ["(unchanged)"]))
    return 0


if __name__ == "__main__":
    sys.exit(main(test))
