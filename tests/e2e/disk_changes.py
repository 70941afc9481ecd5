# Files changed by another program while the user works in it, under a real window manager: when the
# program gets the focus back it offers to reload a changed file (Enter reloads, Escape keeps the
# text), says once that a deleted file is gone, and says a read-only file is read-only; a save over a
# changed file asks first, and Enter, its default, overwrites nothing.
import fcntl
import os
import struct
import subprocess

from orvane_e2e import Orvane, check, fixture, focused_window, main, poll, run_cases, transient_for, xdotool

ORIGINAL = b"<P>first line\r\nsecond line"
OTHER = b"another program's text\n"
CHANGED = r"question .* has been changed by another program\."
OVERWRITE = r"question .* has been changed by another program since it was opened\."
DELETED = r"message .* has been deleted or moved by another program\."
READ_ONLY = "status readonly.htm is read-only: save changes to it under another name with Save As"
FS_IOC_GETFLAGS, FS_IOC_SETFLAGS, FS_IMMUTABLE_FL = 0x80086601, 0x40086602, 0x10


class Away:
    """Another program's window with the keyboard focus while the block runs; the focus goes back
    to orvane's main window (as a click on it would) when the block ends."""

    def __init__(self, app):
        self.app = app

    def __enter__(self):
        self.other = subprocess.Popen(["xmessage", "-name", "other-program", "another program"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = poll(lambda: (self._windows() or [None])[0], 10.0, "the other program's window")
        xdotool("windowactivate", "--sync", window)
        poll(lambda: focused_window() not in (None, self.app.window), 10.0, "the focus away from orvane")
        return self

    def _windows(self):
        # xmessage sets no process id on its window: it is found by the instance name it was given.
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "^other-program$"],
                                capture_output=True, text=True, timeout=10)
        return result.stdout.split()

    def __exit__(self, *exc):
        # Back in orvane: its main window, or a box it shows at once on getting the focus (then the
        # main window never becomes the active one, which --sync would wait for).
        xdotool("windowactivate", self.app.window)
        poll(lambda: focused_window() in self.app._visible_windows(), 10.0, "the focus back in orvane")
        self.other.terminate()
        self.other.wait(timeout=10)
        return False


def box(app):
    """Waits for a message box over the main window to have the focus; returns it."""
    def found():
        for window in app.windows_named("Orvane"):
            if transient_for(window):
                return window
        return None

    window = poll(found, 10.0, "a message box")
    poll(lambda: focused_window() == window, 10.0, "the focus in the message box")
    return window


def answer(app, keys):
    """Answers the message box now shown with these keys, and waits for it to close."""
    window = box(app)
    app.key(*keys)
    poll(lambda: window not in app.windows_named("Orvane"), 10.0, "the message box to close")


def replace_by_rename(path, data):
    with open(path + ".new", "wb") as f:
        f.write(data)
    os.rename(path + ".new", path)


def write_in_place(path, data):
    with open(path, "r+b") as f:
        f.write(data)
        f.truncate()


def read(path):
    with open(path, "rb") as f:
        return f.read()


def offered_reload(app, case, doc, key):
    """The file changed while another program had the focus: back in orvane, the reload is offered,
    and answered with the key."""
    with Away(app):
        case["change"](doc, OTHER)
    app.trace.expect(CHANGED)
    answer(app, [key])
    app.wait_main_focus()


def reload_on_return(case):
    doc = fixture("reload.htm", ORIGINAL)
    with Orvane(doc) as app:
        offered_reload(app, case, doc, "Return")
        app.key("x")
        app.save()
        check(read(doc) == b"x" + OTHER, "saved %r: the changed file was not reloaded" % read(doc))


def keep_then_save_asks(case):
    doc = fixture("keep.htm", ORIGINAL)
    with Orvane(doc) as app:
        offered_reload(app, case, doc, "Escape")
        # The kept text no longer matches the file: Save is offered, and asks before it overwrites.
        mark = app.trace.mark()
        app.key("ctrl+s")
        app.trace.expect(OVERWRITE)
        answer(app, ["Return"])
        app.trace.expect("command 57603 ran")
        check(read(doc) == OTHER, "Enter overwrote the other program's change: %r" % read(doc))
        app.wait_main_focus()
        app.key("ctrl+s")
        app.trace.expect(OVERWRITE)
        answer(app, ["alt+o"])
        app.trace.expect("command 57603 ran")
        check(read(doc) == ORIGINAL, "Overwrite saved %r" % read(doc))
        app.trace.expect_absent(CHANGED, mark)


def modified_is_asked_only_at_save(case):
    doc = fixture("modified.htm", ORIGINAL)
    with Orvane(doc) as app:
        app.key("y")
        mark = app.trace.mark()
        with Away(app):
            case["change"](doc, OTHER)
        # Back in the program: a key runs only once the focus-in has been handled.
        app.key("z")
        app.key("ctrl+s")
        app.trace.expect(OVERWRITE)
        app.trace.expect_absent(CHANGED, mark)
        answer(app, ["alt+o"])
        app.trace.expect("command 57603 ran")
        check(read(doc) == b"yz" + ORIGINAL, "saved %r" % read(doc))


def deleted_is_said_once(case):
    doc = fixture("deleted.htm", ORIGINAL)
    with Orvane(doc) as app:
        with Away(app):
            os.remove(doc)
        app.trace.expect(DELETED)
        answer(app, ["Return"])
        app.wait_main_focus()
        mark = app.trace.mark()
        app.save()
        check(read(doc) == ORIGINAL, "saved %r" % read(doc))
        app.trace.expect_absent("message .*", mark)


def set_immutable(path, on):
    """The immutable flag, which makes a file unwritable for root too; False where it cannot be set."""
    fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
    try:
        flags = bytearray(struct.pack("l", 0))
        fcntl.ioctl(fd, FS_IOC_GETFLAGS, flags)
        value = struct.unpack("l", flags)[0]
        value = value | FS_IMMUTABLE_FL if on else value & ~FS_IMMUTABLE_FL
        fcntl.ioctl(fd, FS_IOC_SETFLAGS, bytearray(struct.pack("l", value)))
        return True
    except OSError:
        return False
    finally:
        os.close(fd)


def read_only_is_said(case):
    doc = fixture("readonly.htm", ORIGINAL)
    if os.geteuid() == 0:
        if not set_immutable(doc, True):
            print("skip: no way here to make a file unwritable for root")
            return
    else:
        os.chmod(doc, 0o444)
    try:
        # Opened from the command line: said once the credits box has closed and the focus is back.
        with Orvane(doc) as app:
            poll(lambda: READ_ONLY in app.trace.lines(), 10.0, "the read-only file's message")
    finally:
        if os.geteuid() == 0:
            set_immutable(doc, False)
        os.chmod(doc, 0o644)


CHANGES = [
    ("rewritten in place", write_in_place),
    ("replaced by rename", replace_by_rename),
]


def test():
    cases = []
    for name, change in CHANGES:
        cases.append({"name": "reload on Enter, " + name, "run": reload_on_return, "change": change})
        cases.append({"name": "kept, then the save asks, " + name, "run": keep_then_save_asks, "change": change})
        cases.append({"name": "modified: asked at the save only, " + name, "run": modified_is_asked_only_at_save,
                      "change": change})
    cases.append({"name": "deleted: said once, saved again", "run": deleted_is_said_once})
    cases.append({"name": "read-only: said when the program gets the focus", "run": read_only_is_said})
    return run_cases(cases, lambda case: case["run"](case))


if __name__ == "__main__":
    raise SystemExit(main(test))
