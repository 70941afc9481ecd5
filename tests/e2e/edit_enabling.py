# The edit commands' keys under a real X server with its real (empty) clipboard: Undo with nothing
# to undo, Cut and Copy with no selection and Paste with no text on the clipboard are greyed, so
# their keys do nothing; with a selection and clipboard text they run.
import sys

from orvane_e2e import Orvane, TestFailure, check, fixture, main

F = b"abc\r\ndef"


def test():
    failures = []

    def greyed(app, what, key, command):
        app.key(key)
        line = app.trace.expect("command %d (ran|greyed)" % command)
        if line.endswith("greyed"):
            print("ok   " + what)
        else:
            failures.append(what)
            print("FAIL %s: the trace shows %r" % (what, line))

    with Orvane(fixture("edit.htm", F)) as app:
        # A fresh X server: nobody owns the clipboard.
        for what, key, command in [
            ("Ctrl+Z with nothing to undo is greyed", "ctrl+z", 57643),
            ("Ctrl+C with no selection is greyed", "ctrl+c", 57634),
            ("Ctrl+X with no selection is greyed", "ctrl+x", 57635),
            ("Ctrl+V with an empty clipboard is greyed", "ctrl+v", 57637),
        ]:
            greyed(app, what, key, command)

        app.key("shift+End", "ctrl+c")
        app.trace.expect("command 57634 ran")
        app.key("ctrl+End", "ctrl+v")
        app.trace.expect("command 57637 ran")
        app.save()
        got = app.saved_bytes()
        check(got == F + b"abc", "saved %r" % got)
        print("ok   with a selection Ctrl+C copies and Ctrl+V pastes")

    if failures:
        raise TestFailure("%d check(s) failed: %s" % (len(failures), "; ".join(failures)))
    return 0


if __name__ == "__main__":
    sys.exit(main(test))
