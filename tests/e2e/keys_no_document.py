# Keys with no document open: the accelerator table is the same, and with no view on the route
# every tag command is greyed, so its key does nothing (and opens no menu either). File > New from
# the menu, not Ctrl+N, makes a document; then the same keys run.
import sys

from orvane_e2e import Orvane, check, main, poll, xdotool

GREYED_WITHOUT_DOCUMENT = [
    ("ctrl+1", 32841), ("ctrl+6", 32846), ("alt+e", 32779), ("alt+f", 32802), ("alt+h", 32870),
    ("alt+c", 32774), ("alt+b", 32827), ("ctrl+Return", 32851), ("F4", 32809), ("shift+F1", 32895),
]


def test():
    with Orvane() as app:
        check(app.title() == "Orvane", "title with no document is %r" % app.title())
        trace = app.trace
        mark = trace.mark()
        for key, command in GREYED_WITHOUT_DOCUMENT:
            app.key(key)
            trace.expect("command %d greyed" % command)
        # Menu 2 has File and Help: Alt+F and Alt+H still belong to the table, not to those menus.
        trace.expect_absent(r"menu .*", mark)

        # Not in the table: no document, no command.
        app.key("ctrl+n")
        app.save("greyed")  # the save command is greyed here; it also marks that ctrl+n was handled
        trace.expect_absent(r"command 57600 .*", mark)
        check(app.title() == "Orvane", "Ctrl+N changed the title to %r" % app.title())

        # File > New with the mouse: click the menu bar's first title, then the item's mnemonic.
        xdotool("mousemove", "--window", app.window, "--sync", 20, 10)
        xdotool("click", "1")
        trace.expect(r"menu &File")
        app.key("n")
        trace.expect("command 57600 ran")
        poll(lambda: "Untitled1" in app.title(), 10, "the new document's title")

        # The table's keys now reach the new document's view.
        app.key("ctrl+1")
        trace.expect("command 32841 ran")
        app.key("alt+e")
        trace.expect("command 32779 ran")
        trace.expect_absent(r"menu &Edit", mark)
    return 0


if __name__ == "__main__":
    sys.exit(main(test))
