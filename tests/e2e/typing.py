# What typing puts into a document under a real X server: Ctrl and Alt chords that nothing takes
# type nothing, characters 8-bit text cannot hold go in as character references, an LF file keeps
# LF, and a UTF-8 file's byte-order mark stays first.
#
# Each case starts orvane on a fresh copy of its fixture (caret at the start of the text), sends its
# keys, saves with Ctrl+S and compares the file's bytes.
import sys

from orvane_e2e import check, fixture, keys_then_saved, main, run_cases

ASCII = b"abc\r\ndef"
MARK = b"\xef\xbb\xbf"


def chord(key):
    """The chord types nothing; the "x" after it lands at the caret."""
    return {"name": "%s types nothing" % key, "file": ASCII, "keys": [key, "x"], "bytes": b"x" + ASCII}


CASES = [chord(key) for key in ["alt+k", "alt+r", "alt+o", "alt+g", "alt+x", "alt+z", "alt+1", "alt+comma",
                                "ctrl+equal", "ctrl+shift+equal", "ctrl+plus", "ctrl+KP_Add", "ctrl+semicolon",
                                "ctrl+period"]] + [
    {"name": "editing chords still act: Ctrl+Delete deletes a word, Ctrl+Right moves to the next word",
     "file": b"one two three", "keys": ["ctrl+Delete", "ctrl+Right", "x"], "bytes": b"two xthree"},
    {"name": "u-umlaut, euro and a CJK character typed into 8-bit text", "file": b"caf\xe9\r\n",
     "keys": ["ctrl+End", ("type", "\u00fc\u20ac\u4e2d")], "bytes": b"caf\xe9\r\n\xfc&#8364;&#20013;"},
    {"name": "Enter and Ctrl+Enter in an LF file write LF", "file": b"a\nb\n",
     "keys": ["ctrl+End", "Return", "x", "ctrl+Return"], "bytes": b"a\nb\n\nx<BR>\n"},
    {"name": "Enter in a CRLF file writes CRLF", "file": b"a\r\nb", "keys": ["ctrl+End", "Return", "x"],
     "bytes": b"a\r\nb\r\nx"},
    {"name": "Ctrl+Home, X: the mark stays first", "file": MARK + b"abc",
     "keys": ["End", "ctrl+Home", "x"], "bytes": MARK + b"xabc"},
    {"name": "Home, BackSpace, X: the mark stays first", "file": MARK + b"abc",
     "keys": ["End", "Home", "BackSpace", "x"], "bytes": MARK + b"xabc"},
    {"name": "Ctrl+A, X: the mark stays first", "file": MARK + b"abc\r\ndef",
     "keys": ["ctrl+a", "x"], "bytes": MARK + b"x"},
]


def run_one(case):
    got = keys_then_saved(fixture("doc.htm", case["file"]), case["keys"])
    check(got == case["bytes"], "saved %r, expected %r" % (got, case["bytes"]))


if __name__ == "__main__":
    sys.exit(main(lambda: run_cases(CASES, run_one)))
