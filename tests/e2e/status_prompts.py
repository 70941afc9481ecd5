# Status-bar prompts while menus are navigated with the keyboard under a real X server: the
# highlighted item's prompt, an empty pane for an item without one, the idle text once the menu
# closes, and a command chosen from the menu with Return; the system menu of a document window,
# from a maximized window's icon at the menu bar and from a normal window's title icon.
import re
import sys

from orvane_e2e import DEFAULT_TIMEOUT, IDLE_TEXT, Orvane, Screen, check, fixture, main, poll, xdotool

F = b"<P>text</P>\r\n"
IDLE = "status " + re.escape(IDLE_TEXT)


MDI_GREY = (0x80, 0x80, 0x80)  # the MDI area's background


def click(x, y):
    xdotool("mousemove", x, y)
    xdotool("click", "1")


def mdi_top(app):
    """The screen row where the MDI area begins, found at its right edge, beside the document window."""
    x, y, width, height = app.geometry()

    def found():
        screen = Screen()
        for row in range(y, y + height):
            if screen.pixel(x + width - 4, row) == MDI_GREY:
                return row
        return None

    return poll(found, DEFAULT_TIMEOUT, "the MDI area's background beside the document window")


def system_menu(app):
    trace = app.trace
    x, y, _, _ = app.geometry()
    # Maximized, the window leaves its icon at the left end of the menu bar; Down highlights the
    # menu's first enabled item.
    click(x + 9, y + 10)
    app.key("Down")
    trace.expect(r"status Restore the window to normal size")
    app.key("Up")  # round to the last item
    trace.expect(r"status Switch to the next document window")
    app.key("Up")
    trace.expect(r"status Close the active window and prompts to save the documents")
    app.key("Down")
    trace.expect(r"status Switch to the next document window")
    # Back round to Restore, chosen: the window keeps its icon at the left end of its title bar.
    app.key("Down")
    trace.expect(r"status Restore the window to normal size")
    app.key("Return")
    trace.expect(IDLE)
    top = mdi_top(app)
    click(x + 10, top + 10)
    app.key("Down")  # Restore, greyed in a restored window, still shows its prompt
    trace.expect(r"status Restore the window to normal size")
    app.key("Down")
    trace.expect(r"status Change the window position")
    app.key("Down")
    trace.expect(r"status Change the window size")
    app.key("Escape")
    trace.expect(IDLE)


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

        system_menu(app)
    return 0


if __name__ == "__main__":
    sys.exit(main(test))
