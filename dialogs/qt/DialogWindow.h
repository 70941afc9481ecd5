// A modal dialog window built from a dialog template, with its controls reachable by number.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "dialogs/qt/DialogUnits.h"
#include "dialogs/qt/MessageBox.h"
#include "framework/DialogControls.h"
#include "framework/DialogTemplate.h"
#include "framework/TextEncoding.h"

namespace orvane {

// Builds one widget per template item, a child of this window, placed at the item's rectangle in
// dialog units of the window's font; the client area is the template's size. Tab order is the
// items' order over the tab stops; the arrow keys move (and check) within a group. The template
// must outlive the window. Texts travel as bytes in the encoding given at construction.
class DialogWindow : public QDialog, public DialogControls {
    Q_OBJECT
public:
    DialogWindow(const DialogTemplate& tmpl, TextEncoding encoding, QWidget* owner = nullptr);

    const DialogTemplate& Template() const { return m_tmpl; }
    const DialogUnits& Units() const { return m_units; }
    // The widget of control `id`, or nullptr when the template has none.
    QWidget* Control(int id) const;
    // The widget of the template's item at `index`, statics included.
    QWidget* ItemWidget(std::size_t index) const { return m_widgets.at(index); }

    // Runs when OK is pressed (the button, or Enter); the dialog closes only when it returns true.
    // Without a handler OK closes at once.
    void SetOkHandler(std::function<bool()> handler) { m_okHandler = std::move(handler); }
    // Gives control `id` the keyboard focus and selects all of its text.
    void FocusControl(int id);
    // Refuses what control `id` holds: `message` (UTF-8) in a warning box over this window, then
    // this window active again with the refused text focused and selected, for the user to correct.
    void Refuse(std::string_view message, int id);

    std::string GetText(int id) const override;
    void SetText(int id, std::string_view text) override;
    int GetCheck(int id) const override;
    void SetCheck(int id, int checked) override;
    int GetRadio(int firstId) const override;
    void SetRadio(int firstId, int index) override;

    void accept() override;
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    QWidget* MakeWidget(std::size_t index);
    // The items of the group that holds item `index`: from the group start at or before it to
    // the next group start.
    void ChooseRadio(std::size_t index);
    bool MoveInGroup(std::size_t index, int step);
    void FocusItem(std::size_t index, Qt::FocusReason reason);
    void CentreOverOwner();

    const DialogTemplate& m_tmpl;
    TextEncoding m_encoding;
    DialogUnits m_units;
    std::vector<QWidget*> m_widgets;  // by item index; owned as children of this window
    std::function<bool()> m_okHandler;
    bool m_shown = false;
};

}  // namespace orvane
