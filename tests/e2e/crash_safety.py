# Crash safety of the real program: killed (SIGKILL) with modified documents open, it leaves every file
# on disk as it was; killed at several moments of the save of a 100 MB document, it leaves the document
# either wholly old or wholly new, never a mix or a part. What a killed save leaves beside the document
# is reported, and a later save must still work.
import hashlib
import os
import sys
import time

from orvane_e2e import Orvane, check, fixture, main, poll, run_cases, scratch_dir, use_profile

BOLD = 32827
MRU_FIRST = 57616
SAVE = 57603
TEMP_PREFIX = ".orvane-save-"
BIG_SIZE = 100 << 20

# Every kind of bytes a document may hold: CRLF and bare line breaks, NUL bytes, bytes that are not UTF-8.
BLOCK = (b"<P>CRLF line</P>\r\nbare LF\nbare CR\rNUL\x00here\x00 not UTF-8 \xff\xfe\xc3( caf\xe9\r\n" * 16)


def digest(path=None, data=None, prefix=b""):
    """The SHA-256 of a file (or of bytes), with `prefix` before it, read in pieces."""
    h = hashlib.sha256(prefix)
    if data is not None:
        h.update(data)
    else:
        with open(path, "rb") as f:
            for piece in iter(lambda: f.read(4 << 20), b""):
                h.update(piece)
    return h.hexdigest()


def beside(path):
    """What else is in the document's directory: {name: size}, without the document itself."""
    directory, name = os.path.split(path)
    found = {}
    for entry in os.scandir(directory):
        if entry.name != name:
            try:
                found[entry.name] = entry.stat(follow_symlinks=False).st_size
            except FileNotFoundError:
                pass
    return found


def temporaries(path):
    return {n: s for n, s in beside(path).items() if n.startswith(TEMP_PREFIX)}


def kill(app):
    app.kill()


def modified_documents_survive_a_kill(case):
    """Three documents open and edited, none saved: after SIGKILL every file and the profile are as they
    were, and nothing was left beside them."""
    docs = [fixture("killed %d.htm" % i, b"<HTML>\r\nkept %d\x00\xff\r\nno final newline" % i) for i in range(3)]
    old = {doc: open(doc, "rb").read() for doc in docs}
    profile = b"[Recent File List]\r\nFile1=%s\r\nFile2=%s\r\n" % (docs[1].encode(), docs[2].encode())
    ini = use_profile("killed.ini", profile)
    app = Orvane(docs[0])
    try:
        app.key("alt+b")
        app.trace.expect("command %d ran" % BOLD)
        # The command line's file went first in the list: the others are second, then third.
        for doc, entry in ((docs[1], 2), (docs[2], 3)):
            app.key("alt", "Down", str(entry))
            app.trace.expect("command %d ran" % (MRU_FIRST + entry - 1))
            poll(lambda: os.path.basename(doc) in app.title(), 10, "the window of %s" % doc)
            app.key("alt+b")
            app.trace.expect("command %d ran" % BOLD)
        kill(app)
    finally:
        app.close()
    for doc in docs:
        check(open(doc, "rb").read() == old[doc], "%s changed after the kill" % doc)
    check(open(ini, "rb").read() == profile, "the profile changed after the kill")
    check(not temporaries(docs[0]), "left beside the documents: %r" % temporaries(docs[0]))


def big_document():
    """A 100 MB document of every kind of bytes, with no line break at its end."""
    path = os.path.join(scratch_dir(), "big.htm")
    with open(path, "wb") as f:
        written = 0
        while written < BIG_SIZE - len(BLOCK):
            f.write(BLOCK)
            written += len(BLOCK)
        f.write(b"x" * (BIG_SIZE - written - 4) + b"last")
    return path


# The moments of a save at which the program is killed: each waits (polling without pause) for what
# shows on disk at that moment; None means at once, as the key is sent.
def temporary_at_least(fraction):
    def reached(doc, size, inode):
        return any(s >= size * fraction for s in temporaries(doc).values()) or None
    return reached


def renamed(doc, size, inode):
    try:
        return os.stat(doc).st_ino != inode or None
    except FileNotFoundError:
        return None


MOMENTS = [
    ("as Ctrl+S is sent", None),
    ("as the temporary file appears", temporary_at_least(0)),
    ("with half of the temporary file written", temporary_at_least(0.5)),
    ("with the temporary file written, before the rename", temporary_at_least(1)),
    ("right after the rename", renamed),
]


def kill_during_a_save(doc, moment, reached):
    """Opens the document, types one byte at its start, presses Ctrl+S and kills the program at the
    moment; returns what the document then is ("old" or "new"), and whether the moment was caught."""
    old = digest(doc)
    new = digest(doc, prefix=b"s")
    size = os.path.getsize(doc) + 1
    inode = os.stat(doc).st_ino
    app = Orvane(doc, name="killed-save")
    try:
        app.key("ctrl+Home", "s")
        mark = app.trace.mark()
        app.key("ctrl+s")
        caught = True
        if reached is not None:
            deadline = time.monotonic() + 60
            next_look = 0
            while not reached(doc, size, inode):
                # Now and then (reading the trace is slow beside a look at the directory): the save
                # may have run past the moment unseen.
                if time.monotonic() > next_look:
                    next_look = time.monotonic() + 0.05
                    if time.monotonic() > deadline or any(l.startswith("command %d" % SAVE) for l in app.trace.since(mark)):
                        caught = False
                        break
        kill(app)
    finally:
        app.close()
    now = digest(doc)
    check(now in (old, new), "killed %s: the document is neither the old nor the new file (%d bytes)"
          % (moment, os.path.getsize(doc)))
    return ("new" if now == new else "old"), caught


def saves_killed_at_every_moment_leave_a_whole_file(case):
    use_profile("big.ini")
    doc = big_document()
    caught_inside = 0
    for moment, reached in MOMENTS:
        state, caught = kill_during_a_save(doc, moment, reached)
        left = temporaries(doc)
        print("  killed %s%s: the document is the %s file; beside it: %s" % (
            moment, "" if caught else " (moment passed before it was seen)", state,
            ", ".join("%s (%d bytes)" % kv for kv in sorted(left.items())) or "nothing"))
        if caught and reached is not None and moment != "right after the rename":
            caught_inside += 1
    check(caught_inside > 0, "no kill fell inside a save: the test showed nothing about one")

    # A later save still works, whatever was left beside the document, and leaves that alone.
    left = temporaries(doc)
    expected = digest(doc, prefix=b"t")
    with Orvane(doc, name="later-save") as app:
        app.key("ctrl+Home", "t")
        started = time.monotonic()
        app.key("ctrl+s")
        app.trace.expect("command %d ran" % SAVE, timeout=60)
        took = time.monotonic() - started
        check(digest(doc) == expected, "the later save did not write the document as shown")
        check(temporaries(doc) == left, "the later save changed what was beside the document: %r -> %r"
              % (left, temporaries(doc)))
    print("  a later save wrote the document whole in %.2f s; %d stale temporary file(s) stayed beside it"
          % (took, len(left)))


CASES = [
    {"name": "SIGKILL with three modified documents open changes no file on disk",
     "run": modified_documents_survive_a_kill},
    {"name": "SIGKILL at five moments of a 100 MB save leaves the old or the new file whole, and a later "
             "save works", "run": saves_killed_at_every_moment_leave_a_whole_file},
]

if __name__ == "__main__":
    sys.exit(main(lambda: run_cases(CASES, lambda case: case["run"](case))))
