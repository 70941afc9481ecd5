// Tests of the preview copy: where the base element goes, when it stays out, the directory's URL and
// the copy's name.
#include <gtest/gtest.h>

#include <string>

#include "editor/PreviewCopy.h"
#include "tests/support/Bytes.h"

namespace orvane {
namespace {

using test::Bytes;

// The element expected in the copies. Its address has to equal the URL that BaseElementPlace
// passes to PreviewCopyText, or each row with a marker fails.
constexpr const char* kBase = "<base href=\"file:///d/\">";

struct CopyCase {
    const char* name;
    std::string text;
    // Only the first "@" is taken as the marker, so a row's text cannot hold an "@" of its own
    // before it.
    std::string copy;  // with "@" where the base element goes; the text itself when there is none
};

// The element is expected after a leading declaration, since markup ahead of a DOCTYPE puts
// browsers into quirks mode. Without a closed declaration in first place it goes to the start, but
// behind a byte order mark. The last row uses Bytes because a std::string made from a plain
// literal would end at the NUL.
const CopyCase kCopies[] = {
    {"empty document", "", "@"},
    {"no declaration", "<HTML><BODY>x</BODY></HTML>", "@<HTML><BODY>x</BODY></HTML>"},
    {"declaration", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>",
     "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">@\r\n<HTML>"},
    {"declaration in lower case", "<!doctype html><p>", "<!doctype html>@<p>"},
    {"declaration after blanks", " \r\n\t<!DocType html>\n<p>", " \r\n\t<!DocType html>@\n<p>"},
    {"declaration after a byte order mark", "\xef\xbb\xbf<!DOCTYPE html><p>",
     "\xef\xbb\xbf<!DOCTYPE html>@<p>"},
    {"byte order mark, no declaration", "\xef\xbb\xbf<p>", "\xef\xbb\xbf@<p>"},
    {"declaration not first", "<HTML><!DOCTYPE html>", "@<HTML><!DOCTYPE html>"},
    {"declaration never closed", "<!DOCTYPE html", "@<!DOCTYPE html"},
    {"text before the declaration", "x<!DOCTYPE html>", "@x<!DOCTYPE html>"},
    {"base element of its own", "<HEAD><BASE HREF=\"http://a/\"></HEAD>",
     "<HEAD><BASE HREF=\"http://a/\"></HEAD>"},
    {"base element in lower case, no attributes", "<!DOCTYPE html><base>", "<!DOCTYPE html><base>"},
    {"base element written as empty", "<base/>", "<base/>"},
    {"base element with a line break", "<Base\r\nhref=x>", "<Base\r\nhref=x>"},
    {"base element last of all", "<p><base", "<p><base"},
    {"BASEFONT is not a base element", "<BASEFONT SIZE=3>", "@<BASEFONT SIZE=3>"},
    {"base element only inside a comment", "<!-- <BASE HREF=x> --><p>", "@<!-- <BASE HREF=x> --><p>"},
    {"base element after a comment", "<!-- c --><BASE HREF=x>", "<!-- c --><BASE HREF=x>"},
    {"comment never closed", "<!-- <BASE HREF=x>", "@<!-- <BASE HREF=x>"},
    {"NUL bytes and 8-bit bytes kept", Bytes("<!DOCTYPE x>\0\xe9\r"), Bytes("<!DOCTYPE x>@\0\xe9\r")},
};

// For "<!doctype html>@<p>" the marker is at 15, and the one character there gives way to the
// whole of kBase.
std::string Expected(const CopyCase& c) {
    std::string copy = c.copy;
    const std::size_t at = copy.find('@');
    // Rows without a marker expect the text unchanged; replace at npos would throw.
    if (at != std::string::npos) copy.replace(at, 1, kBase);
    return copy;
}

TEST(PreviewCopy, BaseElementPlace) {
    for (const CopyCase& c : kCopies) {
        EXPECT_EQ(PreviewCopyText(c.text, "file:///d/"), Expected(c)) << c.name;
    }
}

TEST(PreviewCopy, WithoutABaseUrlTheCopyIsTheText) {
    // The same rows serve again, so an empty URL is also tried where an element would otherwise go
    // in.
    for (const CopyCase& c : kCopies) {
        EXPECT_EQ(PreviewCopyText(c.text, ""), c.text) << c.name;
    }
}

TEST(PreviewCopy, DirectoryUrl) {
    const struct {
        std::string directory, url;
    } cases[] = {
        {"/", "file:///"},
        {"/home/ann/site", "file:///home/ann/site/"},
        {"/home/ann/site/", "file:///home/ann/site/"},
        {"/a-b.c_d~e/F9", "file:///a-b.c_d~e/F9/"},
        {"/my site/#1?%", "file:///my%20site/%231%3F%25/"},
        {"/q\"uote/<x>&'", "file:///q%22uote/%3Cx%3E%26%27/"},
        {"/caf\xc3\xa9/caf\xe9", "file:///caf%C3%A9/caf%E9/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DirectoryFileUrl(c.directory), c.url) << c.directory;
    }
    // A file's URL gets no slash added, though one already there stays.
    EXPECT_EQ(FileUrl("/my site/caf\xe9.htm"), "file:///my%20site/caf%E9.htm");
    EXPECT_EQ(FileUrl("/a/"), "file:///a/");
}

TEST(PreviewCopy, FileName) {
    // A dot counts as starting an extension only with characters on both sides, so ".hidden" and
    // "ends with dot." still gain ".htm". Blanks stay, as this is a file name and not a URL.
    const struct {
        const char *title, *name;
    } cases[] = {
        {"Untitled1", "Untitled1.htm"},       {"page.htm", "page.htm"},
        {"page.HTML", "page.HTML"},           {"notes.txt", "notes.txt"},
        {"archive.tar.gz", "archive.tar.gz"}, {"README", "README.htm"},
        {".hidden", ".hidden.htm"},           {"ends with dot.", "ends with dot..htm"},
        {"my page.htm", "my page.htm"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PreviewFileName(c.title), c.name) << c.title;
    }
}

}  // namespace
}  // namespace orvane
