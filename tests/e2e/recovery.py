# Unsaved work survives the real program's end: typed into documents of every kind of bytes and
# killed with SIGKILL at random moments, it is offered at the next start and recovered byte for
# byte; a journal whose file changed on disk is recovered into an untitled window; a second running
# program leaves the first one's journals alone; a full recovery directory turns recovery off for a
# while and back on.
#
# Usage: recovery.py [--seed N ...] [--runs N] [--workers N]
#   --seed reruns the kill runs of those seeds only (each run prints its seed); --runs sets how many
#   kill runs there are (seeds 1..N, 36 by default); the kill runs go in parallel, each worker on an
#   X server of its own.
import argparse
import multiprocessing
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import time

from orvane_e2e import (DEFAULT_TIMEOUT, Orvane, TestFailure, check, fixture, focused_window, main, poll, run_cases,
                        scratch_dir, transient_for, use_profile, xdotool)

NEW = 57600

# The documents typed into: their bytes, the line break Enter writes, how typed characters are
# stored, and the characters typed besides letters and digits.
KINDS = {
    "CRLF": {"file": b"<P>one</P>\r\nsecond\r\nthird", "eol": b"\r\n", "encoding": "utf-8", "extra": ""},
    "LF": {"file": b"<P>one</P>\nsecond\nthird\n", "eol": b"\n", "encoding": "utf-8", "extra": ""},
    "UTF-8": {"file": "<P>caf\u00e9\u20ac</P>\r\nna\u00efve\u4e2d\r\n".encode(), "eol": b"\r\n",
              "encoding": "utf-8", "extra": "\u00e9\u00fc\u20ac"},
    "8-bit": {"file": b"<P>caf\xe9\xfc</P>\r\nend\xff\r\n", "eol": b"\r\n", "encoding": "latin-1",
              "extra": "\u00e9\u00fc"},
    "NUL": {"file": b"<P>a\x00b</P>\r\n\x00\x00c\r\nd", "eol": b"\r\n", "encoding": "utf-8", "extra": "\u00e9"},
    "untitled": {"file": None, "eol": b"\r\n", "encoding": "utf-8", "extra": "\u00e9"},
}
KIND_ORDER = ["CRLF", "LF", "UTF-8", "8-bit", "NUL", "untitled"]
LETTERS = "abcdefghijklmnopqrstuvwxyz0123456789"


# ---- the recovery directory and the program's start with journals in it ----

SAVE = 57603
RECOVERY_TITLE = "Recover Unsaved Changes"
RECOVERY_OFF = r"message Unsaved changes cannot be kept for recovery for now:.*"
RECOVERY_BACK = r"message Unsaved changes are kept for recovery again\..*"
EDITED_ELSEWHERE = r"message .*another .*Orvane.*"


def state_dir(name):
    """A fresh state directory of this name (its recovery directory is made by the program)."""
    path = os.path.join(scratch_dir(), "state-" + name)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def journal_files(state):
    directory = os.path.join(state, "recovery")
    try:
        return sorted(os.path.join(directory, n) for n in os.listdir(directory) if n.endswith(".journal"))
    except FileNotFoundError:
        return []


def journal_records(state):
    """How many whole records the state directory's journals hold, by kind (checksums unchecked:
    only whether the program has written something yet)."""
    counts = {"files": 0, "edits": 0, "snapshots": 0}
    for path in journal_files(state):
        try:
            with open(path, "rb") as f:
                data = f.read()
        except FileNotFoundError:
            continue
        counts["files"] += 1
        pos = 8  # past the magic
        while pos + 9 <= len(data):
            end = pos + 9 + struct.unpack_from("<Q", data, pos)[0] + 4
            if end > len(data):
                break
            counts["edits"] += data[pos + 8] == 3
            counts["snapshots"] += data[pos + 8] == 2
            pos = end
    return counts


def written(state):
    """Some journal of the state directory holds a record past its header."""
    counts = journal_records(state)
    return counts["edits"] + counts["snapshots"] > 0


def kill_after(app):
    """Kills the program now; returns when the signal went."""
    at = time.monotonic()
    app.kill()
    return at


def answer_message(app, pattern):
    """Waits for a message box the trace names, and closes it with Enter."""
    app.trace.expect(pattern)
    box = poll(lambda: next((w for w in app._visible_windows() if w != app.window and transient_for(w)), None),
               10, "the message box")
    if os.environ.get("E2E_WM") != "1":
        xdotool("windowfocus", "--sync", box)
    poll(lambda: focused_window() == box, 10, "the focus in the message box")
    app.key("Return")
    poll(lambda: box not in app._visible_windows(), 10, "the message box to close")
    app.wait_main_focus()


class RecoveryDialog:
    """The dialog that offers the journals at start-up."""

    def __init__(self, app, window):
        self.app = app
        self.window = window

    def rows(self):
        """What the dialog says of each journal (its rows, as the trace gives them)."""
        return [line[len("recovery row "):] for line in self.app.trace.lines() if line.startswith("recovery row ")]

    def says_changed(self, name):
        return any(re.fullmatch(re.escape(name) + r": .*has changed since.*untitled.*", row) for row in self.rows())

    def recover(self):
        self.app.key("alt+r")
        self.app.wait_closed(self.window, RECOVERY_TITLE)
        self.app.wait_main_focus()


class Restarted(Orvane):
    """The program started again on a state directory, with no document: past the credits box, it
    may offer what is there."""

    def __init__(self, state, name):
        super().__init__(name=name, keep_credits=True, env={"ORVANE_STATE_DIR": state})
        self.close_credits()

    def offered(self):
        """Whether the start offers journals. A key answered in the trace tells: the offer, queued as
        the credits box closed, comes before the key, and while its dialog is up the key goes
        nowhere."""
        self.wait_main_focus()
        self.key("ctrl+s")
        answer = re.compile(r"recovery offer \d+|command %d (ran|greyed)" % SAVE)
        line = poll(lambda: next((l for l in self.trace.lines() if answer.fullmatch(l)), None), DEFAULT_TIMEOUT,
                    "the offer or the answer to Ctrl+S")
        return line.startswith("recovery offer")

    def recovery_dialog(self):
        return RecoveryDialog(self, self.wait_window(RECOVERY_TITLE))

    def open_elsewhere_edited(self, doc):
        """File > Open of a document another running program edits: a message says so."""
        self.key("alt", "Down", "o")  # File > Open (Ctrl+O is not in the accelerator table)
        dialog = self.wait_window("File Open")
        xdotool("type", "--delay", "10", doc)
        self.key("Return")
        self.wait_closed(dialog, "File Open")
        answer_message(self, EDITED_ELSEWHERE)


def restart(state, name):
    return Restarted(state, name)


def expect_no_offer(app):
    check(not app.offered(), "a journal of a live program was offered: %r" % RecoveryDialog(app, None).rows())


def save_titled(app, doc):
    """Ctrl+S into the recovered document's file; returns the file's bytes."""
    app.wait_main_focus()
    app.save()
    with open(doc, "rb") as f:
        return f.read()


def save_untitled(app, target):
    """Ctrl+S on an untitled window goes through the File Save As dialog; returns the saved bytes."""
    app.wait_main_focus()
    app.key("ctrl+s")
    dialog = app.wait_window("File Save As")
    xdotool("type", "--delay", "10", target)
    app.key("Return")
    app.wait_closed(dialog, "File Save As")
    app.trace.expect("command %d ran" % SAVE)
    with open(target, "rb") as f:
        return f.read()


def units(data, encoding, eol):
    """The text as the caret walks it: one item per character, a line break one item."""
    if encoding == "latin-1":
        pattern = re.escape(eol) + rb"|."
    else:
        pattern = re.escape(eol) + rb"|[\x00-\x7f]|[\xc0-\xdf][\x80-\xbf]|[\xe0-\xef][\x80-\xbf]{2}|[\xf0-\xf7][\x80-\xbf]{3}"
    found = re.findall(pattern, data, re.S)
    assert b"".join(found) == data, "the fixture does not split into characters"
    return found


class Model:
    """What each key does to the text and the caret: the text after every key is known exactly."""

    def __init__(self, data, kind):
        self.kind = kind
        self.text = units(data, kind["encoding"], kind["eol"])
        self.caret = 0
        self.clipboard = None

    def bytes(self):
        return b"".join(self.text)

    def insert(self, items):
        self.text[self.caret:self.caret] = items
        self.caret += len(items)

    def line_start(self):
        i = self.caret
        while i > 0 and self.text[i - 1] != self.kind["eol"]:
            i -= 1
        return i

    def line_end(self):
        i = self.caret
        while i < len(self.text) and self.text[i] != self.kind["eol"]:
            i += 1
        return i


def plan(seed):
    """The run of a seed: its document kind, the keys (each an xdotool command and the text after
    it), and when the program is killed."""
    rng = random.Random(seed)
    kind_name = KIND_ORDER[seed % len(KIND_ORDER)]
    kind = KINDS[kind_name]
    model = Model(kind["file"] or b"", kind)
    keys = []  # (xdotool arguments, bytes of the text after the key)

    def press(*args):
        keys.append((args, model.bytes()))

    alphabet = LETTERS + kind["extra"] * 3
    count = rng.randint(20, 45)
    while len(keys) < count:
        roll = rng.random()
        if roll < 0.55:
            c = rng.choice(alphabet)
            model.insert([c.encode(kind["encoding"])])
            press(*(("key", c) if c in LETTERS else ("type", c)))
        elif roll < 0.63:
            model.insert([kind["eol"]])
            press("key", "Return")
        elif roll < 0.72:
            if model.caret > 0:
                del model.text[model.caret - 1]
                model.caret -= 1
            press("key", "BackSpace")
        elif roll < 0.80:
            if rng.random() < 0.5:
                model.caret = max(0, model.caret - 1)
                press("key", "Left")
            else:
                model.caret = min(len(model.text), model.caret + 1)
                press("key", "Right")
        elif roll < 0.88:
            name = rng.choice(["Home", "End", "ctrl+Home", "ctrl+End"])
            model.caret = {"Home": model.line_start, "End": model.line_end, "ctrl+Home": lambda: 0,
                           "ctrl+End": lambda: len(model.text)}[name]()
            press("key", name)
        elif roll < 0.94 or model.clipboard is None:
            # Copy a few characters of the line after the caret (no NUL: the clipboard holds text),
            # the caret and the selection left as they were.
            k, most = 0, rng.randint(1, 5)
            while (k < most and model.caret + k < len(model.text)
                   and model.text[model.caret + k] not in (kind["eol"], b"\x00")):
                k += 1
            if k == 0:
                continue
            model.clipboard = model.text[model.caret:model.caret + k]
            for _ in range(k):
                press("key", "shift+Right")
            press("key", "ctrl+c")
            for _ in range(k):
                press("key", "shift+Left")
        else:
            start = model.caret
            model.insert(list(model.clipboard))
            press("key", "ctrl+v")
            if rng.random() < 0.5:
                # Undo right after a paste takes back the paste, and only it.
                del model.text[start:model.caret]
                model.caret = start
                press("key", "ctrl+z")
    # Killed while typing (after a key, at once or a moment later), or after a pause long enough
    # for everything typed to have to be there.
    if rng.random() < 0.5:
        kill = {"after_key": rng.randint(1, len(keys)), "delay": rng.uniform(0, 0.4)}
    else:
        kill = {"after_key": len(keys), "delay": rng.uniform(0.5, 3.5)}
    gaps = [rng.choice([0.0, 0.02, 0.05, 0.1, 0.2]) for _ in keys]
    return {"seed": seed, "kind": kind_name, "initial": kind["file"] or b"", "keys": keys, "kill": kill,
            "gaps": gaps}


def describe(run):
    kill = run["kill"]
    return "seed %d: %s document, %d keys, killed %.2fs after key %d" % (
        run["seed"], run["kind"], len(run["keys"]), kill["delay"], kill["after_key"])


def killed_while_typing(seed):
    """One kill run; returns a line of what it saw, or raises TestFailure."""
    run = plan(seed)
    state = state_dir("seed%d" % seed)
    doc = None if run["kind"] == "untitled" else fixture("killed-%d.htm" % seed, run["initial"])
    env = {"ORVANE_STATE_DIR": state}
    app = Orvane(doc, name="seed%d" % seed, env=env)
    sent = []
    try:
        if doc is None:
            app.key("alt", "Down", "n")  # File > New: an empty untitled document
            app.trace.expect("command %d ran" % NEW)
        for (args, _), gap in zip(run["keys"][:run["kill"]["after_key"]], run["gaps"]):
            if args[0] == "type":
                # The delay lets the program see the keymap change xdotool makes for the character.
                xdotool("type", "--delay", "80", args[1])
            else:
                xdotool("key", "--delay", "0", args[1])
            sent.append(time.monotonic())
            time.sleep(gap)
        time.sleep(run["kill"]["delay"])
        killed_at = kill_after(app)
    finally:
        app.close()
    # Every key sent more than 2 seconds before the kill must be in the recovered text.
    must = sum(1 for t in sent if t < killed_at - 2.0)
    texts = [run["initial"]] + [after for _, after in run["keys"][:len(sent)]]

    target = os.path.join(scratch_dir(), "recovered-%d.htm" % seed)
    with restart(state, name="seed%d-restart" % seed) as again:
        if not again.offered():
            # Killed before the journal held an edit: only allowed while no key had to be there.
            got = run["initial"] if doc is None else open(doc, "rb").read()
            how = "nothing was offered"
        else:
            dialog = again.recovery_dialog()
            offered = [row.split(": ")[0] for row in dialog.rows()]
            check(offered == ["Untitled" if doc is None else os.path.basename(doc)], "offered %r" % dialog.rows())
            dialog.recover()
            if doc is None:
                got = save_untitled(again, target)
            else:
                with open(doc, "rb") as f:
                    check(f.read() == run["initial"], "%s: the file changed before it was saved" % describe(run))
                got = save_titled(again, doc)
            how = "recovered"
        again.kill()
    matches = [i for i in range(must, len(texts)) if texts[i] == got]
    check(matches, "%s: %s %r, which is not the text after any of keys %d..%d; expected at least %r" % (
        describe(run), how, got, must, len(texts) - 1, texts[must]))
    return "%s: %s the text after key %d (%d must have been there)" % (describe(run), how, matches[-1], must)


# ---- the parallel kill runs: each worker drives programs on an X server of its own ----

def start_x_server(work):
    """A private Xvfb on a free display; returns (process, display)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "xvfb.log"), "ab"))
    os.close(write_end)
    with os.fdopen(read_end) as f:
        display = f.readline().strip()
    if not display:
        server.kill()
        server.wait()
        raise TestFailure("an Xvfb for a worker did not start")
    return server, ":" + display


def worker(display, work, seeds, results):
    os.environ["DISPLAY"] = display
    os.environ["E2E_TMP"] = work
    use_profile("worker.ini")
    for seed in seeds:
        try:
            results.put((seed, True, killed_while_typing(seed)))
        except TestFailure as e:
            message = str(e)
            results.put((seed, False, message if message.startswith("seed ") else "%s: %s" % (describe(plan(seed)), e)))
        except Exception as e:  # a fault of the harness: reported with the seed, the others go on
            results.put((seed, False, "%s: %r" % (describe(plan(seed)), e)))


def kill_runs(case):
    seeds = case["seeds"]
    count = min(case["workers"], len(seeds))
    servers, processes = [], []
    results = multiprocessing.get_context("fork").Queue()
    try:
        for w in range(count):
            work = os.path.join(scratch_dir(), "worker%d" % w)
            os.makedirs(work, exist_ok=True)
            # The first worker uses the test's own X server.
            server, display = (None, os.environ["DISPLAY"]) if w == 0 else start_x_server(work)
            if server:
                servers.append(server)
            process = multiprocessing.get_context("fork").Process(
                target=worker, args=(display, work, seeds[w::count], results))
            process.start()
            processes.append(process)
        failed = []
        for _ in seeds:
            seed, ok, line = results.get(timeout=200)
            print("  %s %s" % ("ok  " if ok else "FAIL", line))
            sys.stdout.flush()
            if not ok:
                failed.append(seed)
        for process in processes:
            process.join(timeout=30)
    finally:
        for process in processes:
            if process.is_alive():
                process.kill()
        for server in servers:
            server.terminate()
            server.wait(timeout=10)
    check(not failed, "kill runs failed, seeds %s (rerun one: recovery.py --seed N)" % " ".join(map(str, failed)))


# ---- the other endings ----

def changed_on_disk(case):
    """Typed, killed, the file rewritten by another program: the journal is not applied to the new
    bytes; it is recovered into an untitled window and the changed file stays as it was written."""
    state = state_dir("changed")
    doc = fixture("changed.htm", b"<P>old</P>\r\n")
    with Orvane(doc, name="changed", env={"ORVANE_STATE_DIR": state}) as app:
        app.key("ctrl+End", "t", "y", "p", "e", "d")
        poll(lambda: journal_records(state)["edits"] > 0, 10, "the journal to hold the edits")
        time.sleep(2.5)
        kill_after(app)
    changed = b"<P>written by another program</P>\n"
    with open(doc, "wb") as f:
        f.write(changed)
    target = os.path.join(scratch_dir(), "changed-recovered.htm")
    with restart(state, name="changed-restart") as again:
        dialog = again.recovery_dialog()
        check(dialog.says_changed("changed.htm"), "the dialog does not say the file changed: %r" % dialog.rows())
        dialog.recover()
        got = save_untitled(again, target)
        check(got == b"<P>old</P>\r\ntyped", "recovered %r" % got)
        again.kill()
    check(open(doc, "rb").read() == changed, "the changed file was touched")


def two_instances(case):
    """B, started beside a live A on the same state directory, offers nothing of A's and says that
    A edits the file B opens; once A is killed, a new start offers A's journal."""
    state = state_dir("two")
    doc = fixture("shared.htm", b"<P>shared</P>")
    with Orvane(doc, name="first", env={"ORVANE_STATE_DIR": state}) as a:
        a.key("ctrl+End", "a", "b", "c")
        poll(lambda: journal_records(state)["edits"] > 0, 10, "A's journal to hold the edits")
        with restart(state, name="second") as b:
            expect_no_offer(b)
            b.open_elsewhere_edited(doc)
            b.kill()
        kill_after(a)
    target = os.path.join(scratch_dir(), "shared-recovered.htm")
    with restart(state, name="third") as c:
        dialog = c.recovery_dialog()
        dialog.recover()
        got = save_titled(c, doc)
        check(got == b"<P>shared</P>abc", "recovered %r" % got)
        c.kill()


def full_disk(case):
    """Recovery on a small full tmpfs: editing goes on with one message, recovery resumes when there
    is room, and the text typed is recovered after a kill."""
    mount = os.path.join(scratch_dir(), "small")
    os.makedirs(mount, exist_ok=True)
    result = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k,mode=0700", "tmpfs", mount],
                            capture_output=True, text=True)
    if result.returncode != 0:
        print("  skipped: a tmpfs could not be mounted (%s)" % result.stderr.strip())
        return
    try:
        full_disk_in(mount)
    finally:
        subprocess.run(["umount", "-l", mount], capture_output=True)


def fill(directory):
    """Fills the file system of directory with a dummy file; returns its path."""
    path = os.path.join(directory, "dummy")
    fd = os.open(path, os.O_WRONLY | os.O_CREAT, 0o600)
    try:
        for size in (65536, 4096, 512, 1):
            try:
                while True:
                    os.write(fd, b"\0" * size)
            except OSError:
                pass
    finally:
        os.close(fd)
    return path


def full_disk_in(mount):
    dummy = fill(mount)
    doc = fixture("full.htm", b"<P>full</P>\r\n")
    expected = b"<P>full</P>\r\n"
    with Orvane(doc, name="full", env={"ORVANE_STATE_DIR": mount}) as app:
        # One key, then the message: keys sent while a box is up would not reach the text.
        app.key("ctrl+End", "a")
        expected += b"a"
        answer_message(app, RECOVERY_OFF)
        mark = app.trace.mark()
        for word in ("bcdef", "ghijk", "lmnop", "qrstu"):
            app.key(*word)
            expected += word.encode()
            time.sleep(0.6)
        # Every edit above was refused room: still the one message only.
        app.trace.expect_absent(RECOVERY_OFF, mark)
        check(app.process.poll() is None, "the program ended on a full disk")
        check(not written(mount), "a journal was written on a full disk")
        os.remove(dummy)
        app.key("v")
        expected += b"v"
        poll(lambda: written(mount), 10, "the journal to come back once there is room")
        # Saying so is allowed, in a box too: a box would take the next keys.
        time.sleep(1.5)
        if any(re.fullmatch(RECOVERY_BACK, line) for line in app.trace.since(mark)):
            answer_message(app, RECOVERY_BACK)
        app.key(*"wxyz", "Return", "1", "2")
        expected += b"wxyz"
        expected += b"\r\n12"
        time.sleep(2.5)
        app.trace.expect_absent(RECOVERY_OFF, mark)
        kill_after(app)
    with restart(mount, "full-restart") as again:
        again.recovery_dialog().recover()
        got = save_titled(again, doc)
        check(got == expected, "recovered %r, typed %r" % (got, expected))
        again.kill()


def arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, action="append", help="rerun the kill run of this seed")
    parser.add_argument("--runs", type=int, default=36)
    parser.add_argument("--workers", type=int, default=3)
    return parser.parse_args()


if __name__ == "__main__":
    args = arguments()
    seeds = args.seed or list(range(1, args.runs + 1))
    cases = [{"name": "%d runs typed and killed with SIGKILL, recovered byte for byte" % len(seeds),
              "run": kill_runs, "seeds": seeds, "workers": args.workers}]
    if not args.seed:
        cases += [
            {"name": "a journal whose file changed on disk is recovered into an untitled window",
             "run": changed_on_disk},
            {"name": "a second program leaves a live program's journal alone", "run": two_instances},
            {"name": "a full recovery directory turns recovery off once, and it resumes", "run": full_disk},
        ]
    use_profile("recovery.ini")
    sys.exit(main(lambda: run_cases(cases, lambda case: case["run"](case))))
