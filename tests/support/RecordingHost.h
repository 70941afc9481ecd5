// Test helper: the program around a document, as data: files in memory, answers set beforehand and a
// record of what the document asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/DocumentHost.h"
#include "framework/FileStore.h"
#include "framework/MemoryFileStore.h"

namespace orvane::test {

// Owns the memory store its documents' files are in, unless it was given another store to use.
class RecordingHost : public DocumentHost {
public:
    RecordingHost() = default;
    explicit RecordingHost(FileStore& files) : m_files(&files) {}
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    MemoryFileStore store;
    std::optional<std::string> saveAsAnswer;  // the path chosen in "File Save As"; nothing cancels it
    int saveAsAsked = 0, titleChanges = 0;
    std::vector<std::string> messages;         // the file messages shown, in order
    std::vector<CQuenDoc*> closed;             // the documents whose windows were closed, in order
    DiskAnswer diskAnswer = DiskAnswer::Keep;  // the answer to each question about a changed file
    std::vector<DiskQuestion> diskQuestions;   // those questions, in the order they were asked

    FileStore& Files() override { return m_files ? *m_files : store; }
    std::optional<std::string> AskSaveAsPath(const CQuenDoc&) override {
        ++saveAsAsked;
        return saveAsAnswer;
    }
    void ShowFileMessage(std::string_view message) override { messages.emplace_back(message); }
    DiskAnswer AskAboutDiskFile(const CQuenDoc&, DiskQuestion question) override {
        diskQuestions.push_back(question);
        return diskAnswer;
    }
    void DocumentTitleChanged(CQuenDoc&) override { ++titleChanges; }
    void CloseDocument(CQuenDoc& doc) override { closed.push_back(&doc); }

private:
    FileStore* m_files = nullptr;
};

}  // namespace orvane::test
