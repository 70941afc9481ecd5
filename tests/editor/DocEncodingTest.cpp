// Tests of the encoding a document is shown in: chosen from its bytes while the file streams in,
// before the load ends, and never changing a byte.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/MemoryTextModel.h"
#include "editor/QuenDoc.h"
#include "editor/QuenView.h"
#include "editor/Utf8.h"
#include "framework/FileStore.h"
#include "tests/support/Bytes.h"
#include "tests/support/NoDialogs.h"
#include "tests/support/RecordingHost.h"

namespace orvane {
namespace {

using test::Bytes;
using test::NoDialogs;
using test::RecordingHost;

// Notes the encoding at the end of each load: the control lays the text out then, so the encoding
// must already be the one it keeps. And how much of the text was in when the encoding changed: the
// control goes over all of that again.
class RecordingModel : public MemoryTextModel {
public:
    std::vector<TextEncoding> atEndLoad;
    std::size_t loaded = 0;
    std::optional<std::size_t> loadedAt8Bit;
    void BeginLoad(std::size_t expectedSize) override {
        loaded = 0;
        MemoryTextModel::BeginLoad(expectedSize);
    }
    void AppendLoad(std::string_view piece) override {
        loaded += piece.size();
        MemoryTextModel::AppendLoad(piece);
    }
    void SetEncoding(TextEncoding encoding) override {
        if (encoding == TextEncoding::Latin1 && Encoding() != encoding) loadedAt8Bit = loaded;
        MemoryTextModel::SetEncoding(encoding);
    }
    void EndLoad() override {
        atEndLoad.push_back(Encoding());
        MemoryTextModel::EndLoad();
    }
};

// Where the first byte that rules UTF-8 out lies: the length of the longest prefix that could
// still begin a UTF-8 text. The size when every byte fits (the text may still end cut short).
std::size_t FirstBadByte(const std::string& bytes) {
    for (std::size_t n = 1; n <= bytes.size(); ++n) {
        Utf8Validator prefix;
        prefix.Feed(std::string_view(bytes).substr(0, n));
        if (!prefix.ValidSoFar()) return n - 1;
    }
    return bytes.size();
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    TextEncoding shown;
};

const EncodingCase kCases[] = {
    {"empty file", "", TextEncoding::Utf8},
    {"ASCII with CRLF and a bare CR", "<HTML>\r\n<BODY>\r</BODY>\n", TextEncoding::Utf8},
    {"NUL bytes", Bytes("a\0b\0"), TextEncoding::Utf8},
    {"UTF-8 accents and a four-byte character", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\r\n",
     TextEncoding::Utf8},
    {"byte order mark", "\xef\xbb\xbf<P>\xc3\xbc</P>", TextEncoding::Utf8},
    {"Latin-1 accents", "caf\xe9 na\xefve\r\n", TextEncoding::Latin1},
    {"a character cut short at the end", "<P>\xe2\x82", TextEncoding::Latin1},
    {"a surrogate", "\xed\xa0\x80", TextEncoding::Latin1},
    {"mostly UTF-8, one Latin-1 byte at the end", "\xc3\xa9\xc3\xa9\xc3\xa9 \xe9", TextEncoding::Latin1},
    {"a Latin-1 byte early in a longer text", "<P>\xe9t\xe9</P>\r\n<P>plain ASCII after it</P>\r\n",
     TextEncoding::Latin1},
};

TEST(DocEncoding, ChosenFromTheBytesWhateverThePieces) {
    for (const EncodingCase& c : kCases) {
        for (std::size_t pieceSize : {1, 2, 3, 7, 4096}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(pieceSize));
            RecordingHost host;
            NoDialogs dialogs;
            RecordingModel text;
            // What an earlier load left must not decide this one.
            text.SetEncoding(c.shown == TextEncoding::Utf8 ? TextEncoding::Latin1 : TextEncoding::Utf8);
            CQuenView view(text, dialogs);
            CQuenDoc doc(host);
            doc.SetView(&view);
            host.store.pieceSize = pieceSize;
            host.store.files["/d/page.htm"] = c.bytes;
            ASSERT_TRUE(doc.OnOpenDocument("/d/page.htm"));
            EXPECT_EQ(text.Encoding(), c.shown);
            ASSERT_EQ(text.atEndLoad.size(), 1u);
            EXPECT_EQ(text.atEndLoad[0], c.shown) << "the encoding changed after the load had ended";
            if (c.shown == TextEncoding::Latin1) {
                ASSERT_TRUE(text.loadedAt8Bit);
                EXPECT_LE(*text.loadedAt8Bit, FirstBadByte(c.bytes))
                    << "bytes after the first bad one were in";
            }
            EXPECT_EQ(text.GetText(), c.bytes);
            EXPECT_FALSE(doc.IsModified());
            // Saving writes the bytes as they were read, in either encoding.
            ASSERT_TRUE(doc.OnSaveDocument("/d/copy.htm"));
            EXPECT_EQ(host.store.files["/d/copy.htm"], c.bytes);
        }
    }
}

TEST(DocEncoding, NewAndFailedDocumentsAreUtf8) {
    RecordingHost host;
    NoDialogs dialogs;
    MemoryTextModel text;
    CQuenView view(text, dialogs);
    CQuenDoc doc(host);
    doc.SetView(&view);
    host.store.files["/d/latin.htm"] = "caf\xe9";
    ASSERT_TRUE(doc.OnOpenDocument("/d/latin.htm"));
    ASSERT_EQ(text.Encoding(), TextEncoding::Latin1);

    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(text.Encoding(), TextEncoding::Utf8);

    text.SetEncoding(TextEncoding::Latin1);
    host.store.readFaults["/d/latin.htm"] = {FileError::Other, true};
    EXPECT_FALSE(doc.OnOpenDocument("/d/latin.htm"));
    EXPECT_EQ(text.GetText(), "");
    EXPECT_EQ(text.Encoding(), TextEncoding::Utf8);
}

}  // namespace
}  // namespace orvane
