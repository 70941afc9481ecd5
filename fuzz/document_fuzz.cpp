// Fuzz target: a document file opened and saved through the real file store comes back byte for
// byte, whatever its bytes (NUL, lone CR, invalid UTF-8, no final line end), saved under another
// name or over itself, with no message and no temporary file left behind.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/MemoryTextModel.h"
#include "editor/QuenDoc.h"
#include "editor/QuenView.h"
#include "framework/PosixFileStore.h"
#include "fuzz/FuzzSupport.h"
#include "tests/support/NoDialogs.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScratchDir.h"

namespace fs = std::filesystem;
using namespace orvane;

namespace {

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
    static const test::ScratchDir scratch("orvane-fuzz-document");
    FUZZ_CHECK(!scratch.Path().empty());
    const std::string_view bytes = fuzz::AsText(data, size);
    const std::string page = scratch.Path() / "page.htm";
    const std::string copy = scratch.Path() / "copy.htm";
    WriteFile(page, bytes);

    PosixFileStore store;
    test::RecordingHost host(store);
    test::NoDialogs dialogs;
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
