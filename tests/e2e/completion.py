# Completion under a real X server: Ctrl+Space lists the names that complete the text at the caret,
# Enter and Tab accept the one chosen, Escape closes the list, and with "Complete as I type" on the
# characters that begin a name open it by themselves; with it off they only type themselves.
#
# Each case starts orvane on a fresh copy of its fixture with the setting on or off in its profile,
# sends its keys (the caret starts at the start of the text), saves with Ctrl+S and compares bytes.
import sys

from orvane_e2e import check, fixture, main, run_cases, saved_after_keys, use_profile

CASES = [
    {"name": "Ctrl+Space, Enter inserts the rest of an element's name", "on": False, "file": b"<p><inp",
     "keys": ["ctrl+End", "ctrl+space", "Return"], "bytes": b"<p><input"},
    {"name": "Ctrl+Space, Tab inserts an attribute with its quotes, the caret between them", "on": False,
     "file": b"<input ty", "keys": ["ctrl+End", "ctrl+space", "Tab", ("type", "x")], "bytes": b'<input type="x"'},
    {"name": "Ctrl+Space in the quotes of an enumerated attribute offers its keywords", "on": False,
     "file": b'<input type="che">', "keys": ["ctrl+End", "Left", "Left", "ctrl+space", "Return"],
     "bytes": b'<input type="checkbox">'},
    {"name": "Escape closes the list: Enter then breaks the line", "on": False, "file": b"<inp",
     "keys": ["ctrl+End", "ctrl+space", "Escape", "Return"], "bytes": b"<inp\r\n"},
    {"name": "on: '<' opens the list, typing narrows it, Enter accepts", "on": True, "file": b"",
     "keys": [("type", "<sp"), "Return", ("type", ">")], "bytes": b"<span>"},
    {"name": "on: '&' opens the references, Tab accepts with the ';'", "on": True, "file": b"x",
     "keys": ["End", ("type", " &am"), ("type", "p"), "Tab"], "bytes": b"x &amp;"},
    {"name": "on: a blank in a start tag opens its attributes, Escape closes them", "on": True, "file": b"",
     "keys": [("type", "<a"), "Escape", ("type", " hre"), "Escape", "Return"], "bytes": b"<a hre\r\n"},
    {"name": "off: '<' types itself and Enter breaks the line", "on": False, "file": b"",
     "keys": [("type", "<sp"), "Return"], "bytes": b"<sp\r\n"},
    {"name": "off: '&' types itself and Tab types a tab", "on": False, "file": b"",
     "keys": [("type", "&am"), "Tab"], "bytes": b"&am\t"},
]


def run_one(case):
    use_profile("completion.ini", b"[Settings]\r\nCompleteAsYouType=%d\r\n" % (1 if case["on"] else 0))
    got = saved_after_keys(fixture("doc.htm", case["file"]), case["keys"])
    check(got == case["bytes"], "saved %r, expected %r" % (got, case["bytes"]))


if __name__ == "__main__":
    sys.exit(main(lambda: run_cases(CASES, run_one)))
