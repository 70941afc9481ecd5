# Wrapping the selection under a real X server: text selected with the keyboard and a tag key
# (Alt+B, Alt+C) goes between the element's tags when the setting is on, and stays selected there;
# with the setting off the key replaces the selection as it always did.
#
# Each case starts orvane on a fresh copy of its fixture with its own profile, selects with Shift and
# the arrow keys, presses the tag key, then copies the selection and pastes it at the end, so that
# the saved bytes show both the text and what was left selected.
import sys

from orvane_e2e import Orvane, check, fixture, main, run_cases, use_profile

WRAP_ON = b"[Settings]\r\nWrapSelection=1\r\n"
SELECT_HELLO = ["ctrl+Home"] + ["Right"] * 4 + ["shift+Right"] * 5
COPY_TO_END = ["ctrl+c", "ctrl+End", "ctrl+v"]

CASES = [
    {"name": "setting off: Alt+B replaces the selection, nothing stays selected", "profile": None,
     "file": b"say hello now", "keys": SELECT_HELLO + ["alt+b"] + COPY_TO_END, "bytes": b"say <B></B> now"},
    {"name": "setting on: Alt+B wraps the selection, which stays selected", "profile": WRAP_ON,
     "file": b"say hello now", "keys": SELECT_HELLO + ["alt+b"] + COPY_TO_END,
     "bytes": b"say <B>hello</B> nowhello"},
    {"name": "setting on: Alt+C puts the selected line on the block's empty line", "profile": WRAP_ON,
     "file": b"say\r\nhello now", "keys": ["ctrl+End", "shift+Home", "alt+c"] + COPY_TO_END,
     "bytes": b"say\r\n<CENTER>\r\nhello now\r\n</CENTER>hello now"},
    {"name": "setting on: one Ctrl+Z takes the wrap back", "profile": WRAP_ON,
     "file": b"say hello now", "keys": SELECT_HELLO + ["alt+b", "ctrl+z"], "bytes": b"say hello now"},
]


def run_one(case):
    use_profile("wrap.ini", case["profile"])
    doc = fixture("doc.htm", case["file"])
    with Orvane(doc) as app:
        app.key(*case["keys"])
        app.save()
        got = app.saved_bytes()
        check(got == case["bytes"], "saved %r, expected %r" % (got, case["bytes"]))


if __name__ == "__main__":
    sys.exit(main(lambda: run_cases(CASES, run_one)))
