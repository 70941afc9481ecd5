// The problem list's rows, read from a document window's problems when shown.
#include "app/qt/ProblemTable.h"

#include "app/qt/UiText.h"

namespace orvane {

// Serves the problems of one ProblemMarkers as a flat table, reading each cell from the source
// when the view asks. Only the row count is kept, taken inside a model reset, so a source with a
// new result needs Reload. Once the source is gone, its guarded pointer is null and the table
// reads as empty.
void ProblemTable::SetSource(ProblemMarkers* problems) {
    beginResetModel();
    m_problems = problems;
    m_rows = problems ? static_cast<int>(problems->Problems().size()) : 0;
    endResetModel();
}

void ProblemTable::Reload() {
    SetSource(m_problems);
}

void ProblemTable::PlacesMoved() {
    // Only line and column are redrawn, and without a reset the selection stays.
    if (m_rows > 0) emit dataChanged(index(0, kLine), index(m_rows - 1, kColumn));
}

int ProblemTable::rowCount(const QModelIndex& parent) const {
    // The rows counted at the last reset: the source may have gone since.
    return parent.isValid() || !m_problems ? 0 : m_rows;
}

int ProblemTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ProblemTable::data(const QModelIndex& index, int role) const {
    // The source may already hold fewer problems than were counted: with 5 rows counted and 3
    // left, row 4 is blank until Reload.
    if (!m_problems || index.row() >= m_rows ||
        static_cast<std::size_t>(index.row()) >= m_problems->Problems().size())
        return {};
    if (role == Qt::TextAlignmentRole && index.column() <= kColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const MarkupProblem& problem = m_problems->Place(static_cast<std::size_t>(index.row()));
    switch (index.column()) {
        case kLine:
            return static_cast<qulonglong>(problem.line);
        case kColumn:
            return static_cast<qulonglong>(problem.column);
        case kKind:
            return Str(problem.severity == ProblemSeverity::Error ? IDS_PROBLEM_ERROR : IDS_PROBLEM_WARNING);
        default:
            return Utf8Text(problem.message);
    }
}

QVariant ProblemTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // In the order of the Column enum, whose values index it.
    constexpr unsigned kHeaders[] = {IDS_PROBLEM_LINE, IDS_PROBLEM_COLUMN, IDS_PROBLEM_KIND,
                                     IDS_PROBLEM_MESSAGE};
    return section >= 0 && section < kColumns ? Str(kHeaders[section]) : QVariant();
}

}  // namespace orvane
