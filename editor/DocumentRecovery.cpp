// A document's recovery journal: when it begins, what it holds, and when it goes.
#include "editor/DocumentRecovery.h"

#include <unistd.h>

#include <algorithm>

#include "framework/RecoveryStore.h"

namespace orvane {

namespace {

// Room a rewrite of the whole text needs beyond the text: the records around it.
constexpr std::uint64_t kRewriteSlack = std::uint64_t{64} << 10;

std::int64_t NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

DocumentRecovery::DocumentRecovery(TextModel& text, StoreSource store, BaseSource base)
    : m_text(text), m_store(std::move(store)), m_base(std::move(base)) {
    // A text that is already there came from nothing this can name.
    m_missed = m_text.Length() != 0;
    m_text.SetEditListener(this);
}

DocumentRecovery::~DocumentRecovery() {
    m_text.SetEditListener(nullptr);
}

std::string DocumentRecovery::JournalFile() const {
    return m_journal ? m_journal->FilePath() : std::string();
}

void DocumentRecovery::TextEdited(std::size_t start, std::size_t removed, std::string_view inserted) {
    recovery::RecoveryStore* store = m_store();
    if (!store) {
        Drop();
        m_missed = true;
        return;
    }
    if (!m_journal) {
        // After edits no journal holds, the whole text (this edit in it) is the only sound start.
        const bool whole = m_missed;
        Begin(*store, whole);
        if (whole) return;
    }
    // A journal that lost its text waits for room before it copies the text again.
    if (m_journal->NeedsSnapshot()) {
        m_journal->Edit(start, removed, inserted);
        Rewrite(false);
        return;
    }
    const std::uint64_t bound = std::max<std::uint64_t>(m_text.Length(), kMinCompaction);
    // An insertion that would bring on a compaction at once (an undone deletion of the whole
    // text, a paste as large as it) goes into the compaction's copy of the text alone, rather
    // than being copied into a record first.
    if (m_journal->LoggedSinceSnapshot() + inserted.size() > bound) {
        m_lastRewrite = std::chrono::steady_clock::now();
        m_journal->EditInSnapshot(removed, inserted.size(), std::string(m_text.TextView()));
        return;
    }
    m_journal->Edit(start, removed, inserted);
    if (m_journal->LoggedSinceSnapshot() > bound) Rewrite(true);
}

void DocumentRecovery::TextLoaded() {
    Drop();
    m_missed = false;
}

void DocumentRecovery::Saved() {
    Drop();
    m_missed = false;
}

void DocumentRecovery::Closed() {
    Drop();
}

bool DocumentRecovery::Flush() {
    return m_journal && m_journal->Flush(kFlushBound) && !m_journal->NeedsSnapshot();
}

void DocumentRecovery::Tick() {
    recovery::RecoveryStore* store = m_store();
    if (!store) {
        // Turned off: nothing of the document is kept any more.
        if (m_journal) {
            Drop();
            m_missed = m_text.IsModified();
        }
        return;
    }
    if (!m_journal) {
        if (m_missed && m_text.IsModified()) Begin(*store, true);
        return;
    }
    Rewrite(false);
}

void DocumentRecovery::Begin(recovery::RecoveryStore& store, bool whole) {
    const RecoveryBase base = m_base();
    recovery::JournalHeader header;
    header.untitled = base.untitled;
    if (!base.untitled) {
        header.path = base.path;
        header.identity = base.identity;
        header.baseHash = base.hash;
        header.baseSize = base.identity.size;
    }
    header.title = base.title;
    header.encoding = m_text.Encoding();
    header.lineEndings = static_cast<std::uint8_t>(m_text.LineEndingKind());
    header.created = NowNanoseconds();
    header.pid = static_cast<std::int64_t>(::getpid());

    recovery::JournalBase source;
    if (whole || !base.named) {
        source.kind = recovery::JournalBase::Kind::Text;
        source.text.assign(m_text.TextView());
    } else if (base.untitled) {
        source.kind = recovery::JournalBase::Kind::Empty;
    } else {
        source.kind = recovery::JournalBase::Kind::File;
        source.path = base.path;
        source.hash = base.hash;
        source.size = base.identity.size;
    }
    m_journal = store.Begin(header, std::move(source));
    m_journalStore = &store;
    m_missed = false;
    // The first rewrite a new journal needs (its base could not be copied) is not held back.
    m_lastRewrite = {};
}

void DocumentRecovery::Drop() {
    if (!m_journal) return;
    m_journal->Discard();
    m_journal.reset();
    m_journalStore = nullptr;
}

void DocumentRecovery::Rewrite(bool force) {
    if (!m_journal) return;
    const auto now = std::chrono::steady_clock::now();
    if (!force) {
        if (!m_journal->NeedsSnapshot() || now - m_lastRewrite < kRetryEvery) return;
        m_lastRewrite = now;
        // A full disk is asked first: copying a large text to fail again would cost for nothing.
        if (!m_journalStore->MayWrite(m_text.Length() + kRewriteSlack)) return;
    }
    m_lastRewrite = now;
    m_journal->Snapshot(std::string(m_text.TextView()));
}

}  // namespace orvane
