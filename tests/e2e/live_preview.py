# View > Live Preview under a real X server: Ctrl+F12 shows the document rendered beside it, and
# what is typed into the source shows in the pane a moment later, seen in screenshots.
#
# The page is one block of colour filling the pane; typing a style sheet at the start of the text
# turns it to another colour. The keys go to the source throughout: the pane never takes the focus.
import sys

from orvane_e2e import Orvane, Screen, check, fixture, main, poll, xdotool

LIVE_PREVIEW = 32970
BLUE, RED = (0, 0, 255), (255, 0, 0)
PAGE = b'<body style="margin:0"><div style="height:3000px;background:#0000ff">text</div>\r\n'


def pixels_of(screen, rgb):
    """How many pixels of the screenshot have exactly this colour."""
    colour = bytes(rgb)
    return sum(1 for i in range(0, len(screen.pixels), 3) if screen.pixels[i:i + 3] == colour)


def test():
    doc = fixture("live.htm", PAGE)
    with Orvane(doc) as app:
        app.key("ctrl+F12")
        app.trace.expect("command %d ran" % LIVE_PREVIEW)
        # Most of the pane turns blue once the engine has drawn the page.
        poll(lambda: pixels_of(Screen(), BLUE) > 20000, 60, "the preview to show the blue page")
        xdotool("type", "--delay", "20", "<style>div{background:#ff0000 !important}</style>")
        poll(lambda: pixels_of(Screen(), RED) > 20000, 30, "the preview to turn red after typing")
        screen = Screen()
        check(pixels_of(screen, BLUE) < 1000, "blue is left in the preview after the edit")
        # The keys went into the source, which is not saved.
        with open(doc, "rb") as f:
            check(f.read() == PAGE, "the document's file changed")
        app.key("ctrl+End", "x")
        app.save()
        check(app.saved_bytes() == b"<style>div{background:#ff0000 !important}</style>" + PAGE + b"x",
              "the text typed did not all reach the source: %r" % app.saved_bytes())
    print("ok   typing into the source changes the preview")
    return 0


if __name__ == "__main__":
    sys.exit(main(test))
