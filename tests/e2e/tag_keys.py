# The tag keys under a real X server: "</" typed is completed to the innermost open element's end
# tag with the Close Tags setting on and left alone with it off, Ctrl+E closes that element
# whatever the setting, Ctrl+M goes to the matching tag and Ctrl+Shift+M selects the element.
#
# Each case starts orvane on a fresh copy of its fixture with its own profile (caret at the start
# of the text), sends its keys, saves with Ctrl+S and compares the file's bytes.
import sys

from orvane_e2e import check, fixture, main, run_cases, saved_after_keys, use_profile

ON = b"[Settings]\nCloseTags=1\n"
OFF = b"[Settings]\nCloseTags=0\n"

CASES = [
    {"name": "</ typed with Close Tags on is completed", "profile": ON, "file": b"<div><p>text",
     "keys": ["ctrl+End", ("type", "</"), "x"], "bytes": b"<div><p>text</p>x"},
    {"name": "</ typed with Close Tags off stays as typed", "profile": OFF, "file": b"<div><p>text",
     "keys": ["ctrl+End", ("type", "</"), "x"], "bytes": b"<div><p>text</x"},
    {"name": "Undo after a completed </ takes the completion back", "profile": ON,
     "file": b"<ul>\r\n<li>one", "keys": ["ctrl+End", ("type", "</"), "ctrl+z"], "bytes": b"<ul>\r\n<li>one</"},
    {"name": "</ inside a comment is left alone", "profile": ON, "file": b"<div><!-- ",
     "keys": ["ctrl+End", ("type", "</")], "bytes": b"<div><!-- </"},
    {"name": "Ctrl+E closes the innermost open element with Close Tags off", "profile": OFF,
     "file": b"<ul>\r\n<li>one", "keys": ["ctrl+End", "ctrl+e"], "bytes": b"<ul>\r\n<li>one</li>"},
    {"name": "Ctrl+E after </ completes it", "profile": OFF, "file": b"<TABLE><TR><TD>a</",
     "keys": ["ctrl+End", "ctrl+e"], "bytes": b"<TABLE><TR><TD>a</TD>"},
    {"name": "Ctrl+M goes to the matching end tag", "profile": OFF,
     "file": b"<div>\r\n<p>x</p>\r\n</div>", "keys": ["Right", "Right", "ctrl+m", "X"],
     "bytes": b"<div>\r\n<p>x</p>\r\n</Xdiv>"},
    {"name": "Ctrl+M twice comes back to the start tag", "profile": OFF,
     "file": b"<div>\r\n<p>x</p>\r\n</div>", "keys": ["Right", "Right", "ctrl+m", "ctrl+m", "X"],
     "bytes": b"<Xdiv>\r\n<p>x</p>\r\n</div>"},
    {"name": "Ctrl+M with no match leaves the caret", "profile": OFF, "file": b"<ul><li>a<li>b</ul>",
     "keys": ["Right", "Right", "Right", "Right", "Right", "ctrl+m", "X"], "bytes": b"<ul><Xli>a<li>b</ul>"},
    {"name": "Ctrl+Shift+M selects the element, then the one around it", "profile": OFF,
     "file": b"<p>a <b>bold</b> c</p>", "keys": ["Right"] * 10 + ["ctrl+shift+m", "ctrl+shift+m", "Z"],
     "bytes": b"Z"},
]


def run_one(case):
    use_profile("tags.ini", case["profile"])
    got = saved_after_keys(fixture("doc.htm", case["file"]), case["keys"])
    check(got == case["bytes"], "saved %r, expected %r" % (got, case["bytes"]))


if __name__ == "__main__":
    sys.exit(main(lambda: run_cases(CASES, run_one)))
