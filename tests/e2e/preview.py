# View > Preview in Browser under a real X server, on a desktop of the test's own: its settings
# name a fake web browser whose entry runs a script that writes down the URL it is given. F12 on a
# modified document hands it the URL of a private copy holding the document's text; the
# document's own file is unchanged, and the copy goes when the program ends. With no way to find a
# browser, or only an HTML editor for web links, a message box says so and nothing is started.
import os
import re
import stat
import sys
import urllib.parse

from orvane_e2e import Orvane, check, fixture, main, poll, run_cases, scratch_dir

PREVIEW = 32962
DOC = b'<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 3.2//EN">\r\n<IMG SRC="logo.png">caf\xe9\r\nend'
DECLARATION = b'<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 3.2//EN">'


def recorder(bin_dir, name, record):
    """A program that writes its first argument, one line a run, to record."""
    os.makedirs(bin_dir, exist_ok=True)
    path = os.path.join(bin_dir, name)
    with open(path, "w") as f:
        f.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % record)
    os.chmod(path, 0o755)
    return path


def desktop(root, entries, handler):
    """The environment of a desktop whose settings name handler for web links, with these
    entries (id: lines after the group header), and no desktop environment of its own."""
    apps = os.path.join(root, "data", "applications")
    os.makedirs(apps, exist_ok=True)
    for name in os.listdir(apps):
        os.remove(os.path.join(apps, name))
    for entry_id, lines in entries.items():
        with open(os.path.join(apps, entry_id), "w") as f:
            f.write("[Desktop Entry]\n" + lines)
    os.makedirs(os.path.join(root, "config"), exist_ok=True)
    with open(os.path.join(root, "config", "mimeapps.list"), "w") as f:
        f.write("[Default Applications]\nx-scheme-handler/http=%s\nx-scheme-handler/https=%s\n" % (handler, handler))
    return {"XDG_CONFIG_HOME": os.path.join(root, "config"), "XDG_CONFIG_DIRS": os.path.join(root, "no-config"),
            "XDG_DATA_HOME": os.path.join(root, "data"), "XDG_DATA_DIRS": os.path.join(root, "no-data"),
            "XDG_CURRENT_DESKTOP": "", "DESKTOP_SESSION": "", "BROWSER": ""}


def sessions(tmp):
    return [n for n in os.listdir(tmp) if n.startswith("orvane-preview-")]


def modified_document_previews_a_copy(case):
    scratch = scratch_dir()
    record = os.path.join(scratch, "opened.txt")
    if os.path.exists(record):
        os.remove(record)
    browser = recorder(os.path.join(scratch, "bin"), "fake-browser", record)
    tmp = os.path.join(scratch, "tmp-copy")
    os.makedirs(tmp, exist_ok=True)
    env = desktop(os.path.join(scratch, "desktop"), {
        "fake-browser.desktop": "Type=Application\nName=Fake\nCategories=Network;WebBrowser;\nExec=%s %%u\n" % browser,
    }, "fake-browser.desktop")
    env["TMPDIR"] = tmp
    doc = fixture("page.htm", DOC)
    with Orvane(doc, env=env) as app:
        app.key("ctrl+End", "x")
        app.key("F12")
        app.trace.expect("command %d ran" % PREVIEW)
        url = poll(lambda: os.path.exists(record) and open(record).read().strip(), 10,
                   "the fake browser to be run")
        check("\n" not in url, "the browser ran more than once: %r" % url)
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


def only_an_editor_is_told(case):
    # The desktop's settings name an HTML editor for web links, as they may once one is installed
    # that declares them: it is not a browser, so it is not started, and the message says so.
    scratch = scratch_dir()
    record = os.path.join(scratch, "editor-ran.txt")
    if os.path.exists(record):
        os.remove(record)
    editor = recorder(os.path.join(scratch, "editor-bin"), "html-editor", record)
    env = desktop(os.path.join(scratch, "editor-desktop"), {
        "html-editor.desktop": "Type=Application\nName=Editor\nCategories=Development;WebDevelopment;TextEditor;\n"
                               "MimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;\nExec=%s %%f\n" % editor,
    }, "html-editor.desktop")
    message_then_editing_goes_on("editor.htm", b"<P>editor", env)
    check(not os.path.exists(record), "the HTML editor was started")


CASES = [
    {"name": "F12 on a modified document opens a private copy of its text", "run": modified_document_previews_a_copy},
    {"name": "F12 with no way to start a browser shows a message", "run": no_opener_is_told},
    {"name": "F12 when the desktop names only an HTML editor for web links shows a message", "run": only_an_editor_is_told},
]

if __name__ == "__main__":
    sys.exit(main(lambda: run_cases(CASES, lambda case: case["run"](case))))
