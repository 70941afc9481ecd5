// The page set-up of the session: the paper size, orientation and margins every print starts from.
#pragma once

#include <QPageLayout>
#include <optional>

class QPrinter;
class QWidget;

namespace orvane {

// Owned by the application for the whole run and read by each document window's printing. Until
// the page set-up dialog is first confirmed nothing is chosen, and a printer keeps its own defaults.
class PageSetup {
public:
    // The page set-up dialog, modal over parent, showing the current choice; OK makes what it shows
    // the choice, Cancel keeps the one before.
    void RunDialog(QWidget* parent);
    // Gives printer the chosen paper size, orientation and margins, when there is a choice.
    void ApplyTo(QPrinter& printer) const;

private:
    std::optional<QPageLayout> m_layout;
};

}  // namespace orvane
