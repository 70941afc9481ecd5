// Tests of a document whose file another program changed, replaced or deleted: what it asks or says when
// its file is looked at and before it saves, for an unmodified and a modified text, and what is written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/DocumentHost.h"
#include "editor/MemoryTextModel.h"
#include "editor/QuenDoc.h"
#include "editor/QuenView.h"
#include "framework/CommandRouter.h"
#include "resources/CommandIds.h"
#include "tests/support/AwkwardBytes.h"
#include "tests/support/NoDialogs.h"
#include "tests/support/RecordingHost.h"

namespace orvane {
namespace {

using test::AwkwardBytes;
using test::NoDialogs;
using test::RecordingHost;

constexpr const char* kPath = "/docs/page.htm";
const std::string kOther = "another program's text\r\n";
const std::string kDeleted =
    "/docs/page.htm has been deleted or moved by another program.\n"
    "The text stays open here; saving it makes the file again.";

class DiskChangeTest : public ::testing::Test {
protected:
    DiskChangeTest() : view(text, dialogs), doc(host) {
        doc.SetView(&view);
        host.store.files[kPath] = AwkwardBytes();
        EXPECT_TRUE(doc.OnOpenDocument(kPath));
        doc.SetPathName(kPath);
    }

    // The user's edit: a word at the start.
    void Edit() { view.InsertText("typed "); }
    std::string Edited() const { return "typed " + AwkwardBytes(); }
    bool SaveEnabled() {
        CommandState state;
        view.QueryCommand(ID_FILE_SAVE, state);
        return state.enabled;
    }

    RecordingHost host;
    NoDialogs dialogs;
    MemoryTextModel text;
    CQuenView view;
    CQuenDoc doc;
};

// What another program does to the file; each leaves the file other than it was loaded, or gone.
struct Event {
    const char* name;
    std::function<void(test::RecordingHost&)> act;
    bool deletes;
};

const Event kEvents[] = {
    // Written where it is: the same file, other bytes, a later time.
    {"ChangedInPlace",
     [](RecordingHost& h) {
         h.store.files[kPath] = kOther;
         auto& id = h.store.identities[kPath];
         id.size = kOther.size();
         ++id.modified;
         ++id.changed;
     },
     false},
    // As editors and version control save: a new file renamed over the old one.
    {"ReplacedByRename", [](RecordingHost& h) { h.store.Write(kPath, kOther); }, false},
    // Rewritten with its size and modification time kept: only the status change time tells.
    {"SameSizeAndTime",
     [](RecordingHost& h) {
         std::string& bytes = h.store.files[kPath];
         bytes[0] = static_cast<char>(bytes[0] ^ 1);
         ++h.store.identities[kPath].changed;
     },
     false},
    {"Deleted",
     [](RecordingHost& h) {
         h.store.files.erase(kPath);
         h.store.identities.erase(kPath);
     },
     true},
};

struct Case {
    const Event* event;
    bool modified;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.event->name << (c.modified ? " modified" : " unmodified");
}

// Each event for an unmodified and a modified text; `deleting`: the events that delete the file too.
std::vector<Case> Cases(bool deleting) {
    std::vector<Case> cases;
    for (const Event& e : kEvents)
        if (deleting || !e.deletes)
            for (bool modified : {false, true}) cases.push_back({&e, modified});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.event->name) + (info.param.modified ? "Modified" : "Unmodified");
}

class AnotherProgram : public DiskChangeTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        if (GetParam().modified) Edit();
        GetParam().event->act(host);
        host.store.writes.clear();
    }
    std::string Shown() const { return GetParam().modified ? Edited() : AwkwardBytes(); }
    std::string OnDisk() const { return host.store.Text(kPath); }
};

// Looked at (the window activated): a changed file is offered for reloading only while the text is
// unmodified; a deleted one is reported once; nothing is written.
TEST_P(AnotherProgram, LookingAtTheFileAsksOrTellsOnce) {
    const bool deleted = GetParam().event->deletes;
    const std::string disk = OnDisk();
    doc.CheckDiskFile();
    doc.CheckDiskFile();
    const bool offered = !deleted && !GetParam().modified;
    EXPECT_EQ(host.diskQuestions,
              offered ? std::vector<DiskQuestion>{DiskQuestion::ReloadChanged} : std::vector<DiskQuestion>{});
    EXPECT_EQ(host.messages, deleted ? std::vector<std::string>{kDeleted} : std::vector<std::string>{});
    EXPECT_EQ(text.GetText(), Shown()) << "the text changed without the user's word";
    // The text no longer matches the file: the document counts as modified, Save is offered.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(SaveEnabled());
    EXPECT_TRUE(host.store.writes.empty());
    EXPECT_EQ(OnDisk(), disk);
}

// Saving over a changed file asks first, and by default writes nothing; a deleted file, once reported,
// is made again.
TEST_P(AnotherProgram, SaveAsksBeforeOverwritingAndWritesNothingByDefault) {
    const bool deleted = GetParam().event->deletes;
    const std::string disk = OnDisk();
    const bool saved = doc.DoFileSave();
    EXPECT_EQ(host.diskQuestions, deleted ? std::vector<DiskQuestion>{}
                                          : std::vector<DiskQuestion>{DiskQuestion::OverwriteChanged});
    EXPECT_EQ(saved, deleted);
    if (deleted) {
        EXPECT_EQ(host.messages, std::vector<std::string>{kDeleted}) << "made again without a word";
        EXPECT_EQ(OnDisk(), Shown());
        EXPECT_FALSE(doc.IsModified());
    } else {
        EXPECT_TRUE(host.store.writes.empty());
        EXPECT_EQ(OnDisk(), disk);
        EXPECT_EQ(doc.IsModified(), GetParam().modified);
    }
    EXPECT_EQ(text.GetText(), Shown());
}

TEST_P(AnotherProgram, OverwriteWritesTheTextShown) {
    host.diskAnswer = DiskAnswer::Overwrite;
    doc.CheckDiskFile();
    host.messages.clear();
    host.diskQuestions.clear();
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_EQ(OnDisk(), Shown());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(host.messages.empty()) << "told twice";
    // The saved file is the document's own now: looking at it, or saving it again, asks nothing.
    doc.CheckDiskFile();
    Edit();
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_EQ(host.diskQuestions.size(), GetParam().event->deletes ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Doc, AnotherProgram, ::testing::ValuesIn(Cases(true)), CaseName);

class ChangedFile : public AnotherProgram {};

TEST_P(ChangedFile, SaveAsWritesElsewhereAndLeavesTheChangedFile) {
    host.diskAnswer = DiskAnswer::SaveAs;
    host.saveAsAnswer = "/docs/mine.htm";
    const std::string disk = OnDisk();
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_EQ(host.saveAsAsked, 1);
    EXPECT_EQ(host.store.Text("/docs/mine.htm"), Shown());
    EXPECT_EQ(OnDisk(), disk);
    EXPECT_EQ(doc.GetPathName(), "/docs/mine.htm");
}

INSTANTIATE_TEST_SUITE_P(Doc, ChangedFile, ::testing::ValuesIn(Cases(false)), CaseName);

TEST_F(DiskChangeTest, ReloadTakesTheFileAsItIsNowAndKeepsTheCaret) {
    text.SetSelection(3, 3, true);
    host.store.Write(kPath, kOther);
    host.diskAnswer = DiskAnswer::Reload;
    doc.CheckDiskFile();
    EXPECT_EQ(text.GetText(), kOther);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(SaveEnabled());
    EXPECT_EQ(text.GetSelection().start, 3u);
    doc.CheckDiskFile();
    EXPECT_EQ(host.diskQuestions.size(), 1u) << "asked again about the file it reloaded";
}

// Files in memory whose reads, from a given one on, fail half-way: the file turns unreadable between
// the look that found it changed and the reload.
class FailingLaterReads : public FileStore {
public:
    MemoryFileStore files;
    int failFrom = 0;  // the number of the first read that fails, from 1; 0: none fails

    FileError Read(const std::string& path, ByteSink& sink) override {
        if (failFrom == 0 || ++m_reads < failFrom) return files.Read(path, sink);
        sink.Begin(10);
        sink.Append("partial");
        sink.Abort();
        return FileError::ReadDenied;
    }
    FileError Write(const std::string& path, std::string_view bytes) override {
        return files.Write(path, bytes);
    }
    FileError Identify(const std::string& path, FileIdentity& identity) override {
        return files.Identify(path, identity);
    }

private:
    int m_reads = 0;
};

TEST(DiskReload, AReloadThatFailsKeepsTheText) {
    FailingLaterReads store;
    RecordingHost host(store);
    NoDialogs dialogs;
    MemoryTextModel text;
    CQuenView view(text, dialogs);
    CQuenDoc doc(host);
    doc.SetView(&view);
    store.files.files[kPath] = AwkwardBytes();
    ASSERT_TRUE(doc.OnOpenDocument(kPath));
    doc.SetPathName(kPath);
    store.files.Write(kPath, kOther);
    store.failFrom = 2;  // the look reads it whole; the reload fails
    host.diskAnswer = DiskAnswer::Reload;
    doc.CheckDiskFile();
    EXPECT_EQ(text.GetText(), AwkwardBytes());
    EXPECT_EQ(host.messages,
              std::vector<std::string>{"Unable to read from /docs/page.htm, it is opened by someone else."});
}

TEST_F(DiskChangeTest, AKeptTextIsAskedAboutAgainOnlyForANewVersion) {
    host.store.Write(kPath, kOther);
    doc.CheckDiskFile();
    doc.CheckDiskFile();
    EXPECT_EQ(host.diskQuestions.size(), 1u);
    host.store.Write(kPath, kOther + "more");
    doc.CheckDiskFile();
    EXPECT_EQ(host.diskQuestions.size(), 2u);
}

TEST_F(DiskChangeTest, AFileBackAsItWasEndsTheMatter) {
    const std::string bytes = host.store.Text(kPath);
    host.store.files.erase(kPath);
    doc.CheckDiskFile();
    ASSERT_TRUE(doc.IsModified());
    host.store.Write(kPath, bytes);  // restored, as a checkout does: a new file with the old bytes
    doc.CheckDiskFile();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(SaveEnabled());
    EXPECT_TRUE(host.diskQuestions.empty());
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(DiskChangeTest, OwnSavesAndTouchesAreNoChange) {
    Edit();
    ASSERT_TRUE(doc.DoFileSave());
    ++host.store.identities[kPath].modified;  // touched
    doc.CheckDiskFile();
    Edit();
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_TRUE(host.diskQuestions.empty());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.store.Text(kPath), "typed " + Edited());
}

TEST_F(DiskChangeTest, ReadOnlyIsWhatTheFileSaysWhenLastLookedAt) {
    EXPECT_FALSE(doc.IsReadOnly());
    host.store.identities[kPath].writable = false;
    doc.CheckDiskFile();
    EXPECT_TRUE(doc.IsReadOnly());
    EXPECT_TRUE(host.diskQuestions.empty()) << "a file made read-only was taken for a changed one";
    host.store.identities[kPath].writable = true;
    doc.CheckDiskFile();
    EXPECT_FALSE(doc.IsReadOnly());
}

TEST_F(DiskChangeTest, ANewDocumentHasNoFileToLookAt) {
    ASSERT_TRUE(doc.OnNewDocument());
    doc.CheckDiskFile();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.IsReadOnly());
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace orvane
