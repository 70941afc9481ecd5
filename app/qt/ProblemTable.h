// The rows of the problem list: one document window's markup problems as a table.
#pragma once

#include <QAbstractTableModel>
#include <QPointer>

#include "editor/qt/ProblemMarkers.h"

namespace orvane {

// Shows the problems of one ProblemMarkers (or none): line, column, kind and message, each row
// found when the view asks for it, so that a long list costs only the rows on the screen. Does not
// own the problems; follows them going away.
class ProblemTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kLine, kColumn, kKind, kMessage, kColumns };

    explicit ProblemTable(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // The problems shown from now on (null: none).
    void SetSource(ProblemMarkers* problems);
    ProblemMarkers* Source() const { return m_problems; }
    // The source has a new result.
    void Reload();
    // The source's places moved with the text.
    void PlacesMoved();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QPointer<ProblemMarkers> m_problems;
    int m_rows = 0;
};

}  // namespace orvane
