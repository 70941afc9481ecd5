// Tests of the document: files loaded and saved byte for byte, failures shown with their messages, Save As,
// titles.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/MemoryTextModel.h"
#include "editor/QuenDoc.h"
#include "editor/QuenView.h"
#include "framework/CommandRouter.h"
#include "framework/FileStore.h"
#include "resources/CommandIds.h"
#include "tests/support/AwkwardBytes.h"
#include "tests/support/NoDialogs.h"
#include "tests/support/RecordingHost.h"

namespace orvane {
namespace {

using test::AwkwardBytes;
using test::NoDialogs;
using test::RecordingHost;

// The fixture joins a real document, view and text model to a recording host, whose in-memory file
// store can be told to fail for a path. Tests put bytes or faults into the store, drive the
// document through its methods or commands, and then check four places: the text, the store's
// files and writes, the messages shown, and the document's name and modified state. Most failure
// messages are checked by two parameterized suites, one for opening and one for saving, which
// share MessageCase and ErrorName.
class QuenDocTest : public ::testing::Test {
protected:
    // Reads arrive in small pieces, so that pieces split line breaks and characters.
    QuenDocTest() : view(text, dialogs), doc(host) {
        host.store.pieceSize = 5;
        doc.SetView(&view);
    }

    // An open document: the fixture loaded from path.
    void Open(const std::string& path) {
        host.store.files[path] = AwkwardBytes();
        // A failed ASSERT leaves this helper but not the test that called it. The path name is set
        // in a step of its own after loading; the saving tests need it, as without a name Save
        // would ask for one.
        ASSERT_TRUE(doc.OnOpenDocument(path));
        doc.SetPathName(path);
    }

    // The order of the members matters: view is built from text and dialogs, and doc from host, so
    // these must be declared, and thereby constructed, first.
    RecordingHost host;
    NoDialogs dialogs;
    MemoryTextModel text;
    CQuenView view;
    CQuenDoc doc;
};

constexpr const char* kPath = "/docs/page.htm";

TEST_F(QuenDocTest, OpenLoadsEveryByteAndIsNotModified) {
    host.store.files[kPath] = AwkwardBytes();
    ASSERT_TRUE(doc.OnOpenDocument(kPath));
    EXPECT_EQ(text.GetText(), AwkwardBytes());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(text.CanUndo()) << "loading left something to undo";
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(QuenDocTest, NewDocumentIsEmptyUntitledAndNotModified) {
    // Loading and then typing leaves a text that is both filled and modified, so a New that
    // cleared just one of the two would fail.
    text.LoadText("left over");
    text.ReplaceSelection("x");
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(text.GetText(), "");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), "");
}

struct MessageCase {
    FileError error;
    std::string message;  // with the path filled in
};

// GoogleTest finds this overload through the namespace of MessageCase. A failing case then prints
// its message instead of the raw bytes of the struct.
void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.message;
}

// Gives the parameterized tests their names. These must be unique within a suite, so an error can
// appear there just once.
std::string ErrorName(const ::testing::TestParamInfo<MessageCase>& info) {
    switch (info.param.error) {
        case FileError::None:
            return "None";
        case FileError::NotFound:
            return "NotFound";
        case FileError::ReadDenied:
            return "ReadDenied";
        case FileError::WriteDenied:
            return "WriteDenied";
        case FileError::NoNewFiles:
            return "NoNewFiles";
        case FileError::DiskFull:
            return "DiskFull";
        case FileError::TooLarge:
            return "TooLarge";
        case FileError::BadName:
            return "BadName";
        case FileError::Other:
            return "Other";
    }
    // Reached for a value outside the enumerators. The switch has no default, which lets a
    // compiler warn when a new FileError lacks a name.
    return "Unknown";
}

// QuenDocTest already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class FailedOpen : public QuenDocTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(FailedOpen, ShowsItsMessageAndReturnsFalse) {
    host.store.files[kPath] = AwkwardBytes();
    // The file is present in the store, so a failure here can come only from the fault. The second
    // field of the fault keeps its default; ReadFailingHalfWayLeavesNoPartOfTheFile sets it.
    host.store.readFaults[kPath] = {GetParam().error};
    EXPECT_FALSE(doc.OnOpenDocument(kPath));
    // ASSERT rather than EXPECT, since the next line indexes the list and must not run when it is
    // empty.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], GetParam().message);
    EXPECT_EQ(text.GetText(), "");
}

// Messages are compared whole, so a change of wording must be made here too. Those for TooLarge
// and BadName do not name the path.
INSTANTIATE_TEST_SUITE_P(
    Doc, FailedOpen,
    ::testing::Values(
        MessageCase{
            FileError::NotFound,
            "/docs/page.htm\nCannot find this file.\nPlease verify that the correct path and file name "
            "are given."},
        MessageCase{FileError::ReadDenied,
                    "Unable to read from /docs/page.htm, it is opened by someone else."},
        MessageCase{FileError::TooLarge, "The file is too large to open."},
        MessageCase{FileError::BadName, "Invalid filename."},
        MessageCase{FileError::Other, "An unexpected error occured while reading /docs/page.htm."}),
    ErrorName);

TEST_F(QuenDocTest, OpenOfAMissingFileShowsCannotFind) {
    // No fault is set here: the store simply has no such file, and this must lead to the same
    // message as an injected NotFound.
    EXPECT_FALSE(doc.OnOpenDocument("/nowhere/gone.htm"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(
        host.messages[0],
        "/nowhere/gone.htm\nCannot find this file.\nPlease verify that the correct path and file name are "
        "given.");
}

TEST_F(QuenDocTest, ReadFailingHalfWayLeavesNoPartOfTheFile) {
    host.store.files[kPath] = AwkwardBytes();
    // With true the read fails after some pieces have been delivered. The document must then drop
    // what it already took, or a later save could write a shortened file over the whole one.
    host.store.readFaults[kPath] = {FileError::Other, true};
    EXPECT_FALSE(doc.OnOpenDocument(kPath));
    EXPECT_EQ(text.GetText(), "");
    EXPECT_FALSE(doc.IsModified());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "An unexpected error occured while reading /docs/page.htm.");
}

TEST_F(QuenDocTest, SaveWritesExactlyTheTextAndClearsModified) {
    Open(kPath);
    // An empty selection just before "here", so that the tag pair goes in at a known place and
    // replaces nothing.
    text.SetSelection(AwkwardBytes().find("here"), AwkwardBytes().find("here"), true);
    view.ExecuteCommand(ID_BOLD);
    ASSERT_TRUE(doc.IsModified());

    ASSERT_TRUE(doc.ExecuteCommand(ID_FILE_SAVE));
    // The expected bytes are built from the fixture and not from the text model, so a line break
    // or odd byte altered in loading or saving would show.
    std::string expected = AwkwardBytes();
    expected.insert(AwkwardBytes().find("here"), "<B></B>");
    EXPECT_EQ(host.store.files[kPath], expected);
    // One entry means one write, straight to the document's own path, with no second file on the
    // way.
    EXPECT_EQ(host.store.writes, std::vector<std::string>{kPath});
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(host.saveAsAsked, 0);
    EXPECT_TRUE(host.messages.empty());
}

class FailedSave : public QuenDocTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(FailedSave, ShowsItsMessageKeepsTheFileAndStaysModified) {
    Open(kPath);
    // After loading, the caret is at the start, so this text goes before the first byte and marks
    // the document modified.
    view.InsertText("new ");
    host.store.writeFaults[kPath] = GetParam().error;
    EXPECT_FALSE(doc.DoFileSave());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], GetParam().message);
    EXPECT_TRUE(doc.IsModified());
    // A failed write must leave the old bytes on disk, and the document must stay modified, so
    // that neither the stored version nor the edit is lost.
    EXPECT_EQ(host.store.files[kPath], AwkwardBytes());
    EXPECT_EQ(doc.GetPathName(), kPath);
}

// NotFound reads the same as when opening, while Other says "writing" where the open suite says
// "reading".
INSTANTIATE_TEST_SUITE_P(
    Doc, FailedSave,
    ::testing::Values(
        MessageCase{FileError::WriteDenied,
                    "Unable to write to /docs/page.htm, it is read-only or opened by someone else."},
        MessageCase{FileError::NoNewFiles,
                    "Unable to create /docs/page.htm, its folder does not allow new files."},
        MessageCase{FileError::DiskFull, "Destination disk drive is full."},
        MessageCase{
            FileError::NotFound,
            "/docs/page.htm\nCannot find this file.\nPlease verify that the correct path and file name "
            "are given."},
        MessageCase{FileError::BadName, "Invalid filename."},
        MessageCase{FileError::Other, "An unexpected error occured while writing /docs/page.htm."}),
    ErrorName);

TEST_F(QuenDocTest, SaveAsWithTheDialogCancelledWritesNothing) {
    Open(kPath);
    view.InsertText("new ");
    // An empty answer stands for a cancelled dialog. The command still returns true below, because
    // it was handled even though nothing was saved.
    host.saveAsAnswer = std::nullopt;
    ASSERT_TRUE(doc.ExecuteCommand(ID_FILE_SAVE_AS));
    EXPECT_EQ(host.saveAsAsked, 1);
    // Open puts its file straight into the store's map, which is not recorded as a write, so the
    // list is empty unless the document itself wrote.
    EXPECT_TRUE(host.store.writes.empty());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), kPath);
    EXPECT_EQ(doc.GetTitle(), "page.htm");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(QuenDocTest, SaveAsWritesToTheChosenFileAndTakesItsName) {
    Open(kPath);
    view.InsertText("new ");
    host.saveAsAnswer = "/other/copy.htm";
    // Open has already changed the title, so the count is compared with its value from here and
    // not with zero.
    const int titlesBefore = host.titleChanges;
    ASSERT_TRUE(doc.ExecuteCommand(ID_FILE_SAVE_AS));
    EXPECT_EQ(host.store.files["/other/copy.htm"], "new " + AwkwardBytes());
    EXPECT_EQ(host.store.files[kPath], AwkwardBytes()) << "Save As wrote over the old file";
    EXPECT_EQ(doc.GetPathName(), "/other/copy.htm");
    EXPECT_EQ(doc.GetTitle(), "copy.htm");
    EXPECT_GT(host.titleChanges, titlesBefore);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(QuenDocTest, FailedSaveAsKeepsTheOldNameAndStaysModified) {
    Open(kPath);
    view.InsertText("new ");
    host.saveAsAnswer = "/locked/copy.htm";
    host.store.writeFaults["/locked/copy.htm"] = FileError::WriteDenied;
    // The result is not checked, as it does not tell whether the save worked. The name, title and
    // modified state do: the new name may be taken only after the write has succeeded.
    doc.ExecuteCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(doc.GetPathName(), kPath);
    EXPECT_EQ(doc.GetTitle(), "page.htm");
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0],
              "Unable to write to /locked/copy.htm, it is read-only or opened by someone else.");
}

// An untitled document has no file yet: Save asks for one.
TEST_F(QuenDocTest, SaveOfAnUntitledDocumentAsksForAName) {
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetTitle("Untitled1");
    view.InsertText("<B></B>");
    // First a cancelled dialog, then a chosen name. The cancelled one must leave the document
    // without a path, so the second Save asks again and the running count reaches 2.
    host.saveAsAnswer = std::nullopt;
    doc.ExecuteCommand(ID_FILE_SAVE);
    EXPECT_EQ(host.saveAsAsked, 1);
    EXPECT_TRUE(host.store.writes.empty());
    EXPECT_EQ(doc.GetTitle(), "Untitled1");

    host.saveAsAnswer = "/docs/new.htm";
    doc.ExecuteCommand(ID_FILE_SAVE);
    EXPECT_EQ(host.saveAsAsked, 2);
    EXPECT_EQ(host.store.files["/docs/new.htm"], "<B></B>");
    EXPECT_EQ(doc.GetTitle(), "new.htm");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(QuenDocTest, PathNameGivesTheTitle) {
    // The title is the part after the last slash. A path without a slash is its own title, and
    // blanks are kept.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/user/site/index.htm", "index.htm"},
        {"page.htm", "page.htm"},
        {"/a b/with blank.htm", "with blank.htm"},
    };
    for (const auto& [path, title] : cases) {
        const int before = host.titleChanges;
        doc.SetPathName(path);
        EXPECT_EQ(doc.GetPathName(), path);
        EXPECT_EQ(doc.GetTitle(), title);
        EXPECT_GT(host.titleChanges, before) << "the window was not told of the new title";
    }
}

TEST_F(QuenDocTest, CloseAsksTheHostToCloseThisDocument) {
    ASSERT_TRUE(doc.ExecuteCommand(ID_FILE_CLOSE));
    // Comparing the whole list checks that the host was asked exactly once, and for this very
    // document.
    EXPECT_EQ(host.closed, std::vector<CQuenDoc*>{&doc});
}

// Save along the route: the view enables it, the document runs it.
TEST_F(QuenDocTest, SaveThroughTheRouteRunsOnlyWhileModified) {
    Open(kPath);
    // Just the view and the document take part; the other places on the route are null, and the
    // router has to pass over them.
    const CommandRouter route(&view, &doc, nullptr, nullptr, nullptr);
    EXPECT_FALSE(route.Query(ID_FILE_SAVE).enabled);
    // A greyed command is refused by Execute as well, so an unmodified document is not written
    // again.
    EXPECT_FALSE(route.Execute(ID_FILE_SAVE));
    EXPECT_TRUE(host.store.writes.empty());

    view.ExecuteCommand(ID_CENTER);
    EXPECT_TRUE(route.Query(ID_FILE_SAVE).enabled);
    EXPECT_TRUE(route.Execute(ID_FILE_SAVE));
    // The block went in at the caret, which loading had left at 0, so it stands before the
    // fixture's first byte.
    EXPECT_EQ(host.store.files[kPath], "<CENTER>\r\n\r\n</CENTER>" + AwkwardBytes());
    EXPECT_FALSE(route.Query(ID_FILE_SAVE).enabled);
    // Save As does not depend on the modified state: it stays enabled right after a save, when
    // Save is greyed again.
    EXPECT_TRUE(route.Query(ID_FILE_SAVE_AS).enabled);
}

}  // namespace
}  // namespace orvane
