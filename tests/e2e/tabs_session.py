# Tabs and the last session across real restarts of the program: the files open when it ended come
# back at the next start without a file argument, in their order, as tabs, each with its caret and
# first line, the active one active; files that are gone are named in one message.
import os
import re
import sys

from orvane_e2e import Orvane, check, exit_by_menu, fixture, main, poll, run_cases, use_profile, xdotool

def read(path):
    with open(path, "rb") as f:
        return f.read()


def session_keys(ini):
    """The keys of the profile's [Last Session] section, as a dict."""
    text = read(ini).decode("utf-8", "replace")
    section = re.search(r"\[Last Session\]\n((?:[^\[\n][^\n]*\n)*)", text)
    check(section, "no session kept: %r" % text)
    return dict(line.split("=", 1) for line in section.group(1).splitlines() if "=" in line)


def open_by_dialog(app, path):
    app.key("alt", "Down", "o")  # File > Open...
    dialog = app.wait_window("File Open")
    xdotool("type", "--delay", "10", path)
    app.key("Return")
    app.wait_closed(dialog, "File Open")
    poll(lambda: os.path.basename(path) in app.title(), 10, "%s to open" % path)


def session_comes_back_as_tabs(case):
    ini = use_profile("session.ini", b"[Settings]\nReopenLastSession=1\nTabbedWindows=1\n")
    long_text = b"".join(b"<P>line %d</P>\r\n" % i for i in range(300))
    a = fixture("first.htm", long_text)
    b = fixture("second.htm", b"one\r\ntwo\r\nthree\r\n")
    with Orvane(a) as app:
        app.key("ctrl+End")  # the caret to the end of first.htm, its last lines on the screen
        open_by_dialog(app, b)
        app.key("Down", "Down")  # the caret to the start of "three"
        app.save(expect="greyed")  # unmodified: answered once every key before it has been handled
        # A tab's title is not added to the main window's title in brackets as a maximized window's is.
        check(app.title() == "Orvane - second.htm", "title with tabs: %r" % app.title())
        exit_by_menu(app)
    kept = session_keys(ini)
    check(kept.get("File1") == a and kept.get("File2") == b, "files kept: %r" % kept)
    check(kept.get("Caret1") == str(len(long_text)) and kept.get("Caret2") == "10", "carets kept: %r" % kept)
    check(int(kept.get("Top1", "0")) > 200 and kept.get("Top2") == "0", "first lines kept: %r" % kept)
    check(kept.get("Active") == "2", "active kept: %r" % kept)

    with Orvane() as app:
        poll(lambda: app.title() == "Orvane - second.htm", 10, "second.htm, active, as a tab")
        app.key("X")
        app.save()
        app.key("ctrl+F6")  # round to the first tab
        poll(lambda: app.title() == "Orvane - first.htm", 10, "first.htm after Ctrl+F6")
        app.key("Y")
        app.save()
        exit_by_menu(app)
    check(read(b) == b"one\r\ntwo\r\nXthree\r\n", "second.htm saved %r" % read(b))
    check(read(a) == long_text + b"Y", "first.htm saved %r" % read(a)[-40:])
    again = session_keys(ini)
    check(again.get("Top1") == kept["Top1"], "first line after the restart %r, before %r" % (
        again.get("Top1"), kept["Top1"]))
    check(again.get("Active") == "1", "active after the second run: %r" % again)


def missing_files_in_one_message(case):
    kept = fixture("kept.htm", b"kept")
    gone = [os.path.join(os.path.dirname(kept), name) for name in ("gone one.htm", "gone two.htm")]
    for path in gone:
        if os.path.exists(path):
            os.remove(path)
    use_profile("missing.ini", ("[Settings]\nReopenLastSession=1\n[Last Session]\nFile1=%s\nFile2=%s\n"
                                "File3=%s\n" % (gone[0], kept, gone[1])).encode())
    with Orvane(keep_credits=True) as app:
        app.trace.expect(re.escape("message These files of the last session could not be opened again:"))
        box = poll(lambda: ([w for w in app._visible_windows() if w != app.window] or [None])[0],
                   10, "the message box")
        poll(lambda: "kept.htm" in app.title(), 10, "kept.htm to open")
        xdotool("windowactivate", "--sync", box)
        app.key("Return")
        app.close_credits()
        messages = [line for line in app.trace.lines() if line.startswith("message ")]
        check(len(messages) == 1, "messages shown: %r" % messages)


CASES = [
    {"name": "the files of a real run come back as tabs in order, with carets, first line and the "
             "active one", "run": session_comes_back_as_tabs},
    {"name": "files of the session that are gone are named in one message", "run": missing_files_in_one_message},
]

if __name__ == "__main__":
    sys.exit(main(lambda: run_cases(CASES, lambda case: case["run"](case))))
