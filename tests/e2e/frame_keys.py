# The main window's own keys under a real X server: F10 and a lone Alt put the keyboard on the menu
# bar's first menu (also while the mouse moves, as a hand on it does), Ctrl+F6 and Ctrl+Shift+F6
# go round the document windows, Ctrl+F4 closes the active one and asks about unsaved changes, and
# keys typed straight after Ctrl+F (or a modal box's key), before the box has the keyboard, reach
# that box or nothing, never the document behind it. Run with and without a window manager:
# without one no box gets the keyboard by itself, so every key typed ahead is one for the box.
import os
import re
import sys

from orvane_e2e import Orvane, check, fixture, main, poll, run_cases, xdotool

TEXT = b"the whole text\r\nneedle end"


def menu_bar(app, press):
    """`press` puts the keyboard on the bar: Down then opens the first menu, Escape twice leaves."""
    press(app)
    app.trace.expect("menu bar keyboard")
    app.key("Down")
    app.trace.expect("menu &File")
    app.key("Escape", "Escape")
    # The keyboard is the text's again.
    app.key("X")
    return b"X" + TEXT


def f10(app):
    app.key("F10")


def lone_alt(app):
    app.key("alt")


def alt_with_the_mouse_moving(app):
    xdotool("mousemove", "--window", app.window, 300, 300)
    xdotool("keydown", "alt")
    for x in range(305, 340, 5):
        xdotool("mousemove", "--window", app.window, x, 300)
    xdotool("keyup", "alt")


def typed_after(key):
    """A key and, in the same breath, Ctrl+A and a word: the document must not take them."""
    xdotool("key", "--delay", "0", key, "ctrl+a", "n", "e", "e", "d", "l", "e")


def keys_typed_ahead_of_find(app):
    mark = app.trace.mark()
    typed_after("ctrl+f")
    app.trace.expect("dialog Find shown")
    dialog = app.wait_window("Find")
    # The word is in the Find box: Enter finds it in the document.
    app.key("Return")
    app.trace.expect("search found")
    app.trace.expect_absent(r"command (?!57636)\d+ .*", mark)
    app.key("Escape")
    app.wait_closed(dialog, "Find")
    app.wait_main_focus()
    # The document is whole, and "needle" is selected in it.
    app.key("X")
    return TEXT.replace(b"needle", b"X")


def keys_typed_ahead_of_a_modal_box(app):
    # Alt+F opens Font Size modally: what was typed after it reaches the box or nothing.
    typed_after("alt+f")
    dialog = app.wait_window("Font Size")
    app.key("Escape")
    app.wait_closed(dialog, "Font Size")
    app.wait_main_focus()
    app.key("X")
    return b"X" + TEXT


def window_title(app):
    """The active document's title, as the main window's title shows it (in brackets while the
    document window is maximized)."""
    title = poll(lambda: re.fullmatch(r"Orvane - (\[(.*)\]|.*)", app.title()), 5, "a document's title")
    return title.group(2) or title.group(1)


def next_and_previous_window(app):
    # Two more documents from the File menu: F10, Return opens it, N is New's mnemonic.
    for _ in range(2):
        app.key("F10", "Return", "n")
        app.trace.expect("command 57600 ran")
    name = os.path.basename(app.document)
    titles = []
    for _ in range(3):
        titles.append(window_title(app))
        app.key("ctrl+F6")
        poll(lambda: window_title(app) != titles[-1], 5, "another document window")
    check(titles == ["Untitled2", name, "Untitled1"], "Ctrl+F6 went %r" % titles)
    check(window_title(app) == "Untitled2", "Ctrl+F6 did not come round: %r" % window_title(app))
    app.key("ctrl+shift+F6")
    poll(lambda: window_title(app) == "Untitled1", 5, "the previous document window")
    # Ctrl+F4 closes the two new documents, which nothing changed, without a question.
    app.key("ctrl+F4")
    poll(lambda: window_title(app) != "Untitled1", 5, "Untitled1 to close")
    if window_title(app) != name:
        app.key("ctrl+F4")
    poll(lambda: window_title(app) == name, 5, "only %s to be left" % name)
    app.key("X")
    return b"X" + TEXT


def ctrl_f4_asks_about_changes(app):
    app.key("X")
    app.key("ctrl+F4")
    box = app.wait_window("Orvane")
    app.key("Escape")  # Cancel: the document stays
    app.wait_closed(box, "Orvane")
    app.wait_main_focus()
    check(window_title(app) == os.path.basename(app.document), "the document closed")
    return b"X" + TEXT


CASES = [
    {"name": "F10 puts the keyboard on the menu bar", "run": lambda app: menu_bar(app, f10)},
    {"name": "a lone Alt puts the keyboard on the menu bar", "run": lambda app: menu_bar(app, lone_alt)},
    {"name": "a lone Alt does so while the mouse moves",
     "run": lambda app: menu_bar(app, alt_with_the_mouse_moving)},
    {"name": "keys typed ahead of the Find box reach it", "run": keys_typed_ahead_of_find},
    {"name": "keys typed ahead of a modal box never reach the document",
     "run": keys_typed_ahead_of_a_modal_box},
    {"name": "Ctrl+F6, Ctrl+Shift+F6 and Ctrl+F4 over three document windows",
     "run": next_and_previous_window},
    {"name": "Ctrl+F4 asks about unsaved changes", "run": ctrl_f4_asks_about_changes},
]


def run_one(case):
    doc = fixture("frame-keys.htm", TEXT)
    with Orvane(doc) as app:
        expected = case["run"](app) or TEXT
        app.save()
        got = app.saved_bytes()
        check(got == expected, "saved %r, expected %r" % (got, expected))


if __name__ == "__main__":
    sys.exit(main(lambda: run_cases(CASES, run_one)))
