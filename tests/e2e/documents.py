# Documents and settings under a real X server: the standard skeleton from its key and its two
# dialogs, the automatic-insertion setting kept across a restart, a new document saved through the
# "File Save As" dialog, and the recent-file list reached from the File menu's keys.
import os
import re
import sys

from orvane_e2e import (Orvane, check, exit_by_menu, fixture, main, poll, run_cases, scratch_dir, use_profile,
                        xdotool)

DECLARATION = b'<!DOCTYPE HTML PUBLIC="//W3O//DTD W3 HTML 3.0//EN">\r\n'
HEAD = b"<HTML>\r\n<HEAD>\r\n<TITLE>Document Title</TITLE>\r\n</HEAD>\r\n"
END = b"\r\n</HTML>\r\n"
AUTO_INSERT = 32907
EXIT = 57665
MRU_FIRST = 57616


def read(path):
    with open(path, "rb") as f:
        return f.read()


def skeleton_from_its_key(case):
    use_profile("skeleton.ini")
    doc = fixture("skeleton.htm", b"X")
    with Orvane(doc) as app:
        app.key("shift+F1")
        dialog = app.wait_window("Document Type")
        app.key("Return")
        app.wait_closed(dialog, "Document Type")
        dialog = app.wait_window("Body")
        app.key("Escape")
        app.wait_closed(dialog, "Body")
        app.wait_main_focus()
        app.key("y")
        app.save()
        got = app.saved_bytes()
        expected = DECLARATION + HEAD + b"y" + END + b"X"
        check(got == expected, "saved %r, expected %r" % (got, expected))


def setting_survives_a_restart(case):
    ini = use_profile("auto.ini", b"; kept\n[Settings]\nAutoInsertTags=0\n")
    with Orvane() as app:
        app.key("alt", "Down", "n")  # File > New (Alt+F itself is Font Size); untouched, so no question
        app.trace.expect("command 57600 ran")
        app.key("alt", "d", "Down", "Down", "Return")  # Document > its third item, past a separator
        app.trace.expect("command %d ran" % AUTO_INSERT)
        exit_by_menu(app)
    # The close request also stored the window's placement, after the keys already there.
    check(re.fullmatch(rb"; kept\n\[Settings\]\nAutoInsertTags=1\nWindowPosition=0,1,(-?\d+,){7}-?\d+\n", read(ini)),
          "profile after the run: %r" % read(ini))

    target = os.path.join(scratch_dir(), "fresh")
    with Orvane() as app:
        app.key("alt", "Down", "n")
        for caption, key in (("Document Type", "Escape"), ("Body", "Return")):
            dialog = app.wait_window(caption)
            app.key(key)
            app.wait_closed(dialog, caption)
        app.wait_main_focus()
        app.key("ctrl+s")                           # untitled: Save asks for a name
        dialog = app.wait_window("File Save As")
        xdotool("type", "--delay", "10", target)
        app.key("Return")
        app.wait_closed(dialog, "File Save As")
        poll(lambda: os.path.exists(target + ".htm"), 10, "the saved file")
        got = read(target + ".htm")
        expected = HEAD + b"<BODY>\r\n\r\n</BODY>" + END
        check(got == expected, "saved %r, expected %r" % (got, expected))
        check(not os.path.exists(target), "saved without the default extension")
        exit_by_menu(app)
    check(b"AutoInsertTags=1" in read(ini), "the setting did not stay on: %r" % read(ini))


def recent_file_from_the_menu(case):
    ini = use_profile("recent.ini")
    doc = fixture("recent page.htm", b"<P>recent</P>")
    with Orvane(doc) as app:
        exit_by_menu(app)
    check(("File1=" + doc).encode() in read(ini), "the opened file is not listed: %r" % read(ini))
    with Orvane() as app:
        app.key("alt", "Down", "1")
        app.trace.expect("command %d ran" % MRU_FIRST)
        poll(lambda: "recent page.htm" in app.title(), 10, "the recent file's window")
        app.key("x")
        app.save()
        check(read(doc) == b"x<P>recent</P>", "saved %r" % read(doc))


CASES = [
    {"name": "Shift+F1 runs Document Type, then Body; the caret ends on the empty line",
     "run": skeleton_from_its_key},
    {"name": "Auto Insert Tags set from the Document menu survives a restart; File > New then asks both "
             "dialogs, and Save names the file with .htm", "run": setting_survives_a_restart},
    {"name": "An opened file is listed after a restart; Alt+F, 1 opens it", "run": recent_file_from_the_menu},
]

if __name__ == "__main__":
    sys.exit(main(lambda: run_cases(CASES, lambda case: case["run"](case))))
