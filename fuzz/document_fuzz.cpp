// Fuzz target: a document file opened and saved through the real file store comes back byte for
// byte, whatever its bytes (NUL, lone CR, invalid UTF-8, no final line end), saved under another
// name or over itself, with no message and no temporary file left behind.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogRunner.h"
#include "editor/DocumentHost.h"
#include "editor/MemoryTextModel.h"
#include "editor/QuenDoc.h"
#include "editor/QuenView.h"
#include "framework/PosixFileStore.h"
#include "fuzz/FuzzSupport.h"

namespace fs = std::filesystem;
using namespace orvane;

namespace {

// A directory of this process's own under $TMPDIR, removed when the process ends normally.
class ScratchDir {
public:
    ScratchDir() {
        const char* tmp = std::getenv("TMPDIR");
        std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvane-fuzz-document.XXXXXX";
        if (!::mkdtemp(name.data())) fuzz::Fail("a scratch directory is made", __FILE__, __LINE__);
        m_path = name;
    }
    ~ScratchDir() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

class FileHost : public DocumentHost {
public:
    PosixFileStore store;
    std::vector<std::string> messages;

    FileStore& Files() override { return store; }
    std::optional<std::string> AskSaveAsPath(const CQuenDoc&) override { return std::nullopt; }
    void ShowFileMessage(std::string_view message) override { messages.emplace_back(message); }
    void DocumentTitleChanged(CQuenDoc&) override {}
    void CloseDocument(CQuenDoc&) override {}
};

class NoDialogs : public DialogRunner {
public:
    bool RunModal(CAttributeDlg&) override { return false; }
};

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FUZZ_CHECK(file.good());
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    FUZZ_CHECK(file.is_open());
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::vector<std::string> NamesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchDir scratch;
    const std::string_view bytes = fuzz::AsText(data, size);
    const std::string page = scratch.Path() / "page.htm";
    const std::string copy = scratch.Path() / "copy.htm";
    WriteFile(page, bytes);

    FileHost host;
    NoDialogs dialogs;
    MemoryTextModel text;
    CQuenView view(text, dialogs);
    CQuenDoc doc(host);
    doc.SetView(&view);

    FUZZ_CHECK(doc.OnOpenDocument(page));
    FUZZ_CHECK(text.TextView() == bytes);
    FUZZ_CHECK(!doc.IsModified());

    FUZZ_CHECK(doc.OnSaveDocument(copy));
    FUZZ_CHECK(ReadFile(copy) == bytes);
    FUZZ_CHECK(doc.OnSaveDocument(page));
    FUZZ_CHECK(ReadFile(page) == bytes);
    FUZZ_CHECK(!doc.IsModified());

    FUZZ_CHECK(host.messages.empty());
    FUZZ_CHECK(NamesIn(scratch.Path()) == (std::vector<std::string>{"copy.htm", "page.htm"}));
    return 0;
}
