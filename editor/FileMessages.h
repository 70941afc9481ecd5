// The file messages shown when reading or writing a document fails.
#pragma once

#include <string>
#include <string_view>

#include "editor/DocumentHost.h"
#include "framework/FileStore.h"

namespace orvane {

// The message for a failure on path, with "%1" replaced by the path.
std::string FileErrorMessage(FileError error, bool writing, std::string_view path);

// The text of a question about a file another program changed, with "%1" replaced by the path.
std::string DiskQuestionText(DiskQuestion question, std::string_view path);

// The text with each "%1" replaced by arg.
std::string FormatMessage1(std::string_view text, std::string_view arg);

}  // namespace orvane
