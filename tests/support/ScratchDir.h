// Test helper: a directory of the test's own under the temporary directory, gone when the test is.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace orvane::test {

// Owns the directory and everything in it: made empty under $TMPDIR (else /tmp) with a unique name
// that begins with `name`, removed with all it holds when this goes. Its path is empty when it
// could not be made.
class ScratchDir {
public:
    explicit ScratchDir(std::string_view name) {
        std::error_code error;
        const std::filesystem::path tmp = std::filesystem::temp_directory_path(error);
        std::string pattern =
            ((error ? std::filesystem::path("/tmp") : tmp) / (std::string(name) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data())) m_path = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace orvane::test
