// The recovery directory and its writer thread. (Placeholder: nothing is written yet.)
#include "framework/RecoveryStore.h"

#include <cstdlib>

namespace orvane::recovery {

std::string DefaultRecoveryDirectory() {
    if (const char* state = std::getenv("ORVANE_STATE_DIR"); state && *state)
        return std::string(state) + "/recovery";
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg)
        return std::string(xdg) + "/orvane/recovery";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/state/orvane/recovery";
}

struct Journal::State {};
struct RecoveryStore::Writer {};

Journal::Journal(RecoveryStore& store, std::string file) : m_store(store), m_file(std::move(file)) {}
Journal::~Journal() = default;
void Journal::Edit(std::uint64_t, std::uint64_t, std::string_view) {}
void Journal::Snapshot(std::string) {}
bool Journal::Flush(std::chrono::milliseconds) {
    return true;
}
void Journal::Discard() {}
std::uint64_t Journal::LoggedSinceSnapshot() const {
    return 0;
}
bool Journal::NeedsSnapshot() const {
    return false;
}

RecoveryStore::RecoveryStore(std::string directory) : m_directory(std::move(directory)) {}
RecoveryStore::~RecoveryStore() = default;
void RecoveryStore::SetHealthHandler(std::function<void(bool, FileError)>) {}
bool RecoveryStore::Working() const {
    return true;
}
std::unique_ptr<Journal> RecoveryStore::Begin(const JournalHeader&, JournalBase) {
    return std::unique_ptr<Journal>(new Journal(*this, {}));
}
std::vector<RecoveryStore::Entry> RecoveryStore::List(bool) const {
    return {};
}
bool RecoveryStore::MayWrite(std::uint64_t) const {
    return true;
}
std::optional<std::string> RecoveryStore::ReadJournalFile(const std::string&) {
    return std::nullopt;
}
bool RecoveryStore::RemoveJournal(const std::string&) {
    return false;
}

}  // namespace orvane::recovery
