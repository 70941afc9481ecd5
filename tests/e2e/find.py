# Find under a real X server: Ctrl+F opens the Find dialog over the document, text typed and
# pasted with Ctrl+V lands in its field (not in the document), Enter finds the text in the document
# and selects it, Escape hides the dialog, and the document takes keys again; the saved bytes show
# what was selected, and that nothing else changed.
import sys

from orvane_e2e import Orvane, check, fixture, main, run_cases

F = b"dle first\r\nneedle\xff\x00 end"


def find_typed_and_pasted(app):
    # "dle" onto the clipboard from the document, which also puts it in the field, all selected.
    app.key("shift+Right", "shift+Right", "shift+Right", "ctrl+c")
    app.trace.expect("command 57634 ran")
    app.key("ctrl+f")
    app.trace.expect("dialog Find shown")
    dialog = app.wait_window("Find")
    mark = app.trace.mark()
    # Typing replaces the selected field text; Ctrl+V and Ctrl+G belong to the field and the
    # dialog, not to the main window's table.
    app.key("n", "e", "e", "ctrl+v", "ctrl+g", "Return")
    app.trace.expect("search found")
    app.trace.expect_absent(r"command \d+ .*", mark)
    app.key("Escape")
    app.wait_closed(dialog, "Find")
    return b"dle first\r\nX\xff\x00 end"


def find_again_with_the_dialog_closed(app):
    app.key("ctrl+f")
    app.trace.expect("dialog Find shown")
    dialog = app.wait_window("Find")
    app.key("e", "n", "d", "Escape")
    app.wait_closed(dialog, "Find")
    app.wait_main_focus()
    app.key("ctrl+g")
    app.trace.expect("search found")
    app.key("ctrl+g")
    app.trace.expect("search Continued from the start of the document")
    return b"dle first\r\nneedle\xff\x00 X"


CASES = [
    {"name": "Ctrl+F, typed and pasted text, Enter finds it, Escape hides the dialog",
     "run": find_typed_and_pasted},
    {"name": "the text typed in Find is what Ctrl+G looks for with the dialog closed",
     "run": find_again_with_the_dialog_closed},
]


def run_one(case):
    doc = fixture("find.htm", F)
    with Orvane(doc) as app:
        expected = case["run"](app)
        app.wait_main_focus()
        app.key("X")
        app.save()
        got = app.saved_bytes()
        check(got == expected, "saved %r, expected %r" % (got, expected))


if __name__ == "__main__":
    sys.exit(main(lambda: run_cases(CASES, run_one)))
