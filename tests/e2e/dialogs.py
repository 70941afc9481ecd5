# Attribute dialogs under a real X server: their keys open them over the document, the keyboard
# works inside them (typing, Enter for OK, Escape, the failure box), and what OK builds lands in the
# document as exact bytes.
import sys

from orvane_e2e import Orvane, check, fixture, main, poll, run_cases, window_geometry, xdotool

F = b"abc\r\ndef\xff\x00ghi"
# The same in well-formed UTF-8 (F, with its 0xFF, is shown as 8-bit text).
U = b"abc\r\ndef\xc3\xbf\x00ghi"


def centre(window):
    x, y, width, height = window_geometry(window)
    return x + width // 2, y + height // 2


def font_size_ok(app):
    dialog = app.wait_window("Font Size")
    mx, my = centre(app.window)
    dx, dy = centre(dialog)
    check(abs(mx - dx) <= 2 and abs(my - dy) <= 2,
          "Font Size centred at %d,%d, the main window at %d,%d" % (dx, dy, mx, my))
    app.key("Return")
    app.wait_closed(dialog, "Font Size")


def font_size_cancel(app):
    dialog = app.wait_window("Font Size")
    app.key("Escape")
    app.wait_closed(dialog, "Font Size")


def link_after_failure(app):
    dialog = app.wait_window("URL Link")
    app.key("Return")                     # an empty link is refused with the dialog's message
    box = app.wait_window("Orvane")
    app.key("Return")                     # dismisses the box; the dialog is still open
    app.wait_closed(box, "Orvane")
    check(dialog in app.windows_named("URL Link"), "the URL Link dialog closed after the failure")
    app.wait_window("URL Link")
    xdotool("type", "--delay", "20", "a b")
    # A character outside the keymap: xdotool maps a spare key for it, which wants a call of its own.
    xdotool("type", "--delay", "100", "\u00e9")
    xdotool("type", "--delay", "20", ".htm")
    app.key("Return")
    app.wait_closed(dialog, "URL Link")


def rule_cancel(app):
    dialog = app.wait_window("Horizontal Rule")
    xdotool("type", "--delay", "20", "typed")
    app.key("Escape")
    app.wait_closed(dialog, "Horizontal Rule")


def link_from_clipboard(app):
    dialog = app.wait_window("URL Link")
    # Table keys do nothing to the document while a dialog is open; the clipboard keys act on the field.
    app.key("alt+e", "ctrl+v", "Return")
    app.wait_closed(dialog, "URL Link")


CASES = [
    {"name": "Alt+F opens Font Size centred; Enter inserts its pre-set text", "keys": ["alt+f"],
     "in_dialog": font_size_ok, "after": ["x"], "bytes": b"<FONT SIZE=+1>x</FONT>" + F},
    {"name": "Escape closes Font Size and inserts nothing", "keys": ["alt+f"],
     "in_dialog": font_size_cancel, "after": ["x"], "bytes": b"x" + F},
    {"name": "F2: an empty link shows the failure box, then typed UTF-8 text is inserted",
     "doc": U, "keys": ["F2"], "in_dialog": link_after_failure, "after": ["x"],
     "bytes": b'<A HREF="a b\xc3\xa9.htm">x</A>' + U},
    {"name": "F2 in 8-bit text: the typed text is inserted in Latin-1",
     "keys": ["F2"], "in_dialog": link_after_failure, "after": ["x"],
     "bytes": b'<A HREF="a b\xe9.htm">x</A>' + F},
    {"name": "In a dialog, Ctrl+V pastes into its field and Alt+E does nothing; OK replaces the selection",
     "keys": ["shift+End", "ctrl+c", "F2"], "in_dialog": link_from_clipboard, "after": ["x"],
     "bytes": b'<A HREF="abc">x</A>' + F[3:]},
    {"name": "Alt+H opens Horizontal Rule, not the Help menu; Escape keeps the document",
     "keys": ["alt+h"], "in_dialog": rule_cancel, "after": ["x"], "bytes": b"x" + F},
]


def run_one(case):
    doc = fixture("doc.htm", case.get("doc", F))
    with Orvane(doc) as app:
        for key in case["keys"]:
            app.key(key)
        case["in_dialog"](app)
        app.wait_main_focus()
        for key in case["after"]:
            app.key(key)
        app.save()
        got = app.saved_bytes()
        check(got == case["bytes"], "saved %r, expected %r" % (got, case["bytes"]))


if __name__ == "__main__":
    sys.exit(main(lambda: run_cases(CASES, run_one)))
