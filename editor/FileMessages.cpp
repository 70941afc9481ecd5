// The file messages, from the string table.
#include "editor/FileMessages.h"

#include "resources/Strings.h"

namespace orvane {

// Builds the result in one pass over text and never rescans what it appended, so a path that
// itself contains "%1" comes out unchanged: "Open %1" with "a%1" gives "Open a%1".
std::string FormatMessage1(std::string_view text, std::string_view arg) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length test keeps a "%" at the very end from reading past the text; it is copied as
        // it is, like the "%" of "%2".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '1') {
            out.append(arg);
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string FileErrorMessage(FileError error, bool writing, std::string_view path) {
    // The generic text chosen by writing survives only for Other; the specific errors below
    // replace it, whichever way the file was being used.
    unsigned id = writing ? IDS_GENERIC_WRITE : IDS_GENERIC_READ;
    switch (error) {
        case FileError::None:
            return {};
        case FileError::NotFound:
            id = IDS_FILE_NOT_FOUND;
            break;
        case FileError::ReadDenied:
            id = IDS_FILE_SHARING_READ;
            break;
        case FileError::WriteDenied:
            id = IDS_FILE_SHARING_WRITE;
            break;
        case FileError::NoNewFiles:
            id = IDS_NO_NEW_FILES;
            break;
        case FileError::DiskFull:
            id = IDS_DISK_FULL;
            break;
        case FileError::TooLarge:
            id = IDS_FILE_TOO_LARGE;
            break;
        case FileError::BadName:
            id = IDS_INVALID_FILENAME;
            break;
        case FileError::Other:
            break;
    }
    return FormatMessage1(LoadString(id), path);
}

std::string DiskQuestionText(DiskQuestion question, std::string_view path) {
    // Every value but ReloadChanged gets the overwrite text, so a new DiskQuestion needs its own
    // choice here.
    return FormatMessage1(LoadString(question == DiskQuestion::ReloadChanged ? IDS_DISK_CHANGED_RELOAD
                                                                             : IDS_DISK_CHANGED_OVERWRITE),
                          path);
}

}  // namespace orvane
