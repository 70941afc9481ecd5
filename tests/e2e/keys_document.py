# Keys with a document open, under a real X server: the accelerator table comes before the menu
# bar's mnemonics, table keys run their command or do nothing, and the keyboard stays in the text.
#
# Each case starts orvane on a fresh copy of the fixture (caret at the start), sends its keys, then
# saves with Ctrl+S and compares the file's bytes. Most cases end by typing "x": it must land in
# the document at the caret, which shows that no menu took the keyboard.
import sys

from orvane_e2e import Orvane, check, fixture, main, run_cases

# CRLF, an invalid UTF-8 byte, a NUL and no final newline: bytes nobody edits must come back as they are.
F = b"abc\r\ndef\xff\x00ghi"

ANY_MENU = r"menu .*"


def dialog(command, key, caption):
    """The key opens its dialog (no menu); Escape closes it and the keyboard is back in the text."""
    return {"name": "%s opens %s" % (key, caption), "keys": [key, ("dialog", caption), "x"],
            "bytes": b"x" + F, "trace": ["command %d ran" % command], "absent": [ANY_MENU]}


def snippet(key, text, caret, command):
    return {"name": "%s inserts %r, caret at %d" % (key, text, caret), "keys": [key, "x"],
            "bytes": text[:caret] + b"x" + text[caret:] + F,
            "trace": ["command %d ran" % command], "absent": [ANY_MENU]}


CASES = [
    # Letters whose Alt chord is both an accelerator and a menu mnemonic: the accelerator wins.
    {"name": "Alt+E inserts Emphasis, not the Edit menu", "keys": ["alt+e"], "bytes": b"<EM></EM>" + F,
     "trace": ["command 32779 ran"], "absent": [ANY_MENU]},
    snippet("alt+e", b"<EM></EM>", 4, 32779),
    dialog(32802, "alt+f", "Font Size"),        # not the File or Font menu
    dialog(32870, "alt+h", "Horizontal Rule"),  # not the Help menu
    snippet("alt+c", b"<CENTER>\r\n\r\n</CENTER>", 10, 32774),
    # Alt+S has no accelerator: it opens Structure by its mnemonic and inserts no Strong.
    {"name": "Alt+S opens the Structure menu and inserts nothing",
     "keys": ["alt+s", ("wait", r"menu &Structure"), "Escape", "Escape", "x"], "bytes": b"x" + F,
     "trace": [r"menu &Structure"], "absent": [r"command 32780 .*", r"menu &Style|menu St&yle"]},
    snippet("alt+b", b"<B></B>", 3, 32827),
    snippet("alt+i", b"<I></I>", 3, 32828),
    snippet("alt+u", b"<U></U>", 3, 32830),
    snippet("alt+a", b"<ADDRESS></ADDRESS>", 9, 32863),
    snippet("alt+q", b"<Q></Q>", 3, 32819),
    snippet("alt+shift+q", b"<BQ></BQ>", 4, 32864),
    snippet("alt+l", b"<LI>", 4, 32816),
    snippet("alt+Delete", b"<DEL></DEL>", 5, 32824),
    snippet("alt+Insert", b"<INS></INS>", 5, 32823),
    snippet("F4", b"<!-   ->", 4, 32809),
    snippet("ctrl+1", b"<H1></H1>", 4, 32841),
    snippet("ctrl+2", b"<H2></H2>", 4, 32842),
    snippet("ctrl+3", b"<H3></H3>", 4, 32843),
    snippet("ctrl+4", b"<H4></H4>", 4, 32844),
    snippet("ctrl+5", b"<H5></H5>", 4, 32845),
    snippet("ctrl+6", b"<H6></H6>", 4, 32846),
    snippet("ctrl+Return", b"<BR>\r\n", 6, 32851),
    snippet("ctrl+KP_Enter", b"<BR>\r\n", 6, 32851),
    dialog(32848, "alt+p", "Paragraph"),
    dialog(32856, "alt+t", "Tab"),
    dialog(32867, "alt+m", "Marquee"),
    dialog(32874, "F2", "URL Link"),
    dialog(32882, "shift+F2", "Form"),
    dialog(32875, "F3", "Name"),
    dialog(32873, "F5", "Image"),
    dialog(32897, "F6", "Table"),
    dialog(32905, "F7", "Table Element"),
    {"name": "shift+F1 is Insert Standard Tags: Document Type, then Body; both cancelled leave the fixed lines",
     "keys": ["shift+F1", ("dialog", "Document Type"), ("dialog", "Body"), "x"],
     "bytes": b"<HTML>\r\n<HEAD>\r\n<TITLE>Document Title</TITLE>\r\n</HEAD>\r\nx\r\n</HTML>\r\n" + F,
     "trace": ["command 32895 ran"], "absent": [ANY_MENU]},
    # Ctrl+N is not in the table: no new document, the key changes nothing.
    {"name": "Ctrl+N creates no document", "keys": ["ctrl+n", "x"], "bytes": b"x" + F, "same_title": True,
     "absent": [r"command 57600 .*", ANY_MENU]},
    {"name": "Ctrl+Z undoes the last insertion", "keys": ["x", "alt+e", "ctrl+z"], "bytes": b"x" + F,
     "trace": ["command 32779 ran", "command 57643 ran"]},
    {"name": "Ctrl+C and Ctrl+V copy and paste once",
     "keys": ["shift+End", "ctrl+c", "End", "ctrl+v"], "bytes": b"abcabc\r\ndef\xff\x00ghi",
     "trace": ["command 57634 ran", "command 57637 ran"]},
    {"name": "Ctrl+X and Ctrl+V move the selection",
     "keys": ["shift+End", "ctrl+x", "ctrl+End", "ctrl+v"], "bytes": b"\r\ndef\xff\x00ghiabc",
     "trace": ["command 57635 ran", "command 57637 ran"]},
]


def run_one(case):
    doc = fixture("doc.htm", F)
    with Orvane(doc) as app:
        title = app.title()
        mark = app.trace.mark()
        for step in case["keys"]:
            if isinstance(step, tuple) and step[0] == "dialog":
                window = app.wait_window(step[1])
                app.key("Escape")
                app.wait_closed(window, step[1])
                app.wait_main_focus()
            elif isinstance(step, tuple):
                app.trace.expect(step[1])
            else:
                app.key(step)
        app.save(case.get("save", "ran"))
        got = app.saved_bytes()
        check(got == case["bytes"], "saved %r, expected %r" % (got, case["bytes"]))
        app.trace.cursor = mark
        for pattern in case.get("trace", []):
            app.trace.expect(pattern, timeout=0)
        for pattern in case.get("absent", []):
            app.trace.expect_absent(pattern, mark)
        if case.get("same_title"):
            check(app.title() == title, "title changed from %r to %r" % (title, app.title()))


if __name__ == "__main__":
    sys.exit(main(lambda: run_cases(CASES, run_one)))
