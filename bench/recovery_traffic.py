# The recovery journal's write traffic while a person types: the real program on a page, keys at a
# typist's pace for a while (words, blanks, Enter, BackSpace, a caret move now and then), then the
# bytes the journal grew by and the process's own write counters, scaled to an hour. The journal's
# beginning (a copy of the page, at the first edit after a load or a save) is counted apart.
#
# Usage: recovery_traffic.py SECONDS KEYS_PER_SECOND   (under Xvfb; ORVANE_BIN names the program,
# E2E_TMP a work directory; tests/e2e on PYTHONPATH). Prints FIGURE lines.
import os
import random
import sys
import time

from orvane_e2e import Orvane, fixture, poll, scratch_dir, xdotool

KEY = "recovery.traffic"


def page():
    """A page of about 30 KB, as one writes by hand."""
    rng = random.Random(7)
    words = ["the", "page", "text", "of", "a", "list", "link", "and", "table", "form", "image", "with", "in"]
    body = []
    while sum(map(len, body)) < 30000:
        body.append("<P>%s</P>\r\n" % " ".join(rng.choice(words) for _ in range(rng.randint(5, 20))))
    return ("<HTML>\r\n<BODY>\r\n%s</BODY>\r\n</HTML>\r\n" % "".join(body)).encode()


def io_counters(pid):
    with open("/proc/%d/io" % pid) as f:
        return {k: int(v) for k, v in (line.split(": ") for line in f)}


class JournalGrowth:
    """The bytes added to the journal files, sampled: a file seen growing adds its growth, a new file
    (a compaction writes one) adds its whole size."""

    def __init__(self, directory):
        self.directory = directory
        self.sizes = {}
        self.total = 0

    def sample(self):
        try:
            names = [n for n in os.listdir(self.directory) if n.endswith(".journal")]
        except FileNotFoundError:
            return
        for name in names:
            try:
                size = os.path.getsize(os.path.join(self.directory, name))
            except FileNotFoundError:
                continue
            self.total += max(0, size - self.sizes.get(name, 0))
            self.sizes[name] = size


def journal_size(directory):
    try:
        return sum(os.path.getsize(os.path.join(directory, n)) for n in os.listdir(directory) if n.endswith(".journal"))
    except FileNotFoundError:
        return 0


def typist_keys(rng):
    """One key of a realistic mix, as an xdotool key name."""
    roll = rng.random()
    if roll < 0.05:
        return "BackSpace"
    if roll < 0.07:
        return rng.choice(["Left", "Right", "Up", "Down", "End"])
    if roll < 0.09:
        return "Return"
    if roll < 0.25:
        return "space"
    return rng.choice("etaoinshrdlucmfwypvbgk")


def main():
    seconds, rate = float(sys.argv[1]), float(sys.argv[2])
    state = os.path.join(scratch_dir(), "state")
    directory = os.path.join(state, "recovery")
    doc = fixture("traffic.htm", page())
    rng = random.Random(1)
    with Orvane(doc, name="traffic", env={"ORVANE_STATE_DIR": state}) as app:
        app.key("ctrl+End", "space")
        # The first edit begins the journal with a copy of the page: counted apart, once.
        poll(lambda: journal_size(directory) > len(page()), 10, "the journal to begin")
        time.sleep(3)
        base = journal_size(directory)
        growth = JournalGrowth(directory)
        growth.sample()
        growth.total = 0
        # The trace the harness reads goes to a file too: its bytes are not the journal's. (The
        # process's wchar is no help: it counts the X connection's bytes as well.)
        trace_before = os.path.getsize(app.trace_path)
        before = io_counters(app.process.pid)
        keys = 0
        start = time.monotonic()
        next_sample = start
        while time.monotonic() - start < seconds:
            xdotool("key", "--delay", "0", typist_keys(rng))
            keys += 1
            if time.monotonic() >= next_sample:
                growth.sample()
                next_sample += 1.0
            # The next key at the pace, whatever the last one took.
            time.sleep(max(0.0, start + keys / rate - time.monotonic()))
        typed = time.monotonic() - start
        time.sleep(3)  # the last batch written and made durable
        growth.sample()
        after = io_counters(app.process.pid)
        trace = os.path.getsize(app.trace_path) - trace_before
        poll(lambda: app.process.poll() is None, 1, "the program to run")
        app.kill()
    scale = 3600.0 / typed
    print("FIGURE %s.keys %d" % (KEY, keys))
    print("FIGURE %s.seconds %.1f" % (KEY, typed))
    print("FIGURE %s.journal_bytes_per_hour %.0f" % (KEY, growth.total * scale))
    print("FIGURE %s.write_bytes_per_hour %.0f" % (KEY, (after["write_bytes"] - before["write_bytes"] - trace) * scale))
    print("FIGURE %s.page_bytes %d" % (KEY, os.path.getsize(doc)))
    print("FIGURE %s.journal_begun_bytes %d" % (KEY, base))


if __name__ == "__main__":
    main()
