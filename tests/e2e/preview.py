# View > Preview in Browser under a real X server, with the desktop's opener replaced by a fake
# xdg-open first on PATH that writes down the URL it is given: F12 on a modified document hands it
# the URL of a private copy holding the document's text; the document's own file is unchanged, and
# the copy goes when the program ends. With no opener at all, a message box says so.
import os
import re
import stat
import sys
import urllib.parse

from orvane_e2e import Orvane, check, fixture, main, poll, run_cases, scratch_dir

PREVIEW = 32962
DOC = b'<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 3.2//EN">\r\n<IMG SRC="logo.png">caf\xe9\r\nend'
DECLARATION = b'<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 3.2//EN">'


def fake_opener(bin_dir, record):
    os.makedirs(bin_dir, exist_ok=True)
    path = os.path.join(bin_dir, "xdg-open")
    with open(path, "w") as f:
        f.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % record)
    os.chmod(path, 0o755)


def sessions(tmp):
    return [n for n in os.listdir(tmp) if n.startswith("orvane-preview-")]


def modified_document_previews_a_copy(case):
    scratch = scratch_dir()
    record = os.path.join(scratch, "opened.txt")
    if os.path.exists(record):
        os.remove(record)
    fake_opener(os.path.join(scratch, "bin"), record)
    tmp = os.path.join(scratch, "tmp-copy")
    os.makedirs(tmp, exist_ok=True)
    env = {"PATH": os.path.join(scratch, "bin") + os.pathsep + os.environ["PATH"], "TMPDIR": tmp}
    doc = fixture("page.htm", DOC)
    with Orvane(doc, env=env) as app:
        app.key("ctrl+End", "x")
        app.key("F12")
        app.trace.expect("command %d ran" % PREVIEW)
        url = poll(lambda: os.path.exists(record) and open(record).read().strip(), 10,
                   "the fake xdg-open to be run")
        check("\n" not in url, "xdg-open ran more than once: %r" % url)
        check(url.startswith("file:///"), "not a file URL: %r" % url)
        copy = urllib.parse.unquote_to_bytes(url[len("file://"):])
        check(re.fullmatch(rb"%s/orvane-preview-[^/]+/1/page\.htm" % re.escape(os.fsencode(tmp)), copy),
              "the copy is not in the session's directory under TMPDIR: %r" % copy)
        with open(copy, "rb") as f:
            got = f.read()
        base = b'<base href="file://%s/">' % urllib.parse.quote(os.fsencode(os.path.dirname(doc))).encode()
        expected = DECLARATION + base + DOC[len(DECLARATION):] + b"x"
        check(got == expected, "the copy holds %r, expected %r" % (got, expected))
        session = os.path.dirname(os.path.dirname(copy))
        mode = stat.S_IMODE(os.stat(session).st_mode)
        check(mode == 0o700, "the session's directory has mode %o" % mode)
        with open(doc, "rb") as f:
            check(f.read() == DOC, "the document's own file changed")

        # File > Exit, and No to saving the changes.
        app.key("alt", "Down", "x")
        app.wait_window("Orvane")
        app.key("n")
        rc = app.process.wait(timeout=10)
        check(rc == 0, "orvane ended with %s" % rc)
    with open(doc, "rb") as f:
        check(f.read() == DOC, "the document's own file changed")
    check(not sessions(tmp), "the session's directory is still there: %r" % sessions(tmp))


def no_opener_is_told(case):
    scratch = scratch_dir()
    empty = os.path.join(scratch, "empty-bin")
    os.makedirs(empty, exist_ok=True)
    # A path with no opener on it, and no browser named in the environment.
    env = {"PATH": empty, "BROWSER": "", "DEFAULT_BROWSER": ""}
    message_then_editing_goes_on("plain.htm", b"<P>plain", env)


def message_then_editing_goes_on(name, text, env):
    """F12 shows a message box; OK closes it, and the document takes typing and saves as before."""
    with Orvane(fixture(name, text), env=env) as app:
        app.key("F12")
        box = app.wait_window("Orvane")
        app.key("Return")
        app.wait_closed(box, "Orvane")
        app.wait_main_focus()
        app.key("x")
        app.save()
        check(app.saved_bytes() == b"x" + text, "the document after the message: %r" % app.saved_bytes())


def failing_opener_is_told(case):
    # xdg-open found, but no way to open the file: it says so with its status 3, as it does on a
    # desktop without a browser.
    scratch = scratch_dir()
    bin_dir = os.path.join(scratch, "failing-bin")
    os.makedirs(bin_dir, exist_ok=True)
    path = os.path.join(bin_dir, "xdg-open")
    with open(path, "w") as f:
        f.write("#!/bin/sh\necho 'xdg-open: no method available' >&2\nexit 3\n")
    os.chmod(path, 0o755)
    env = {"PATH": bin_dir + os.pathsep + os.environ["PATH"]}
    message_then_editing_goes_on("failing.htm", b"<P>failing", env)


CASES = [
    {"name": "F12 on a modified document opens a private copy of its text", "run": modified_document_previews_a_copy},
    {"name": "F12 with no way to start a browser shows a message", "run": no_opener_is_told},
    {"name": "F12 when xdg-open finds no browser shows a message", "run": failing_opener_is_told},
]

if __name__ == "__main__":
    sys.exit(main(lambda: run_cases(CASES, lambda case: case["run"](case))))
