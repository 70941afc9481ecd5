// The Find and Replace dialogs: modeless windows over the main window, built from their templates.
#pragma once

#include <QString>

#include "dialogs/qt/DialogWindow.h"
#include "resources/DialogTemplatesSearch.h"

namespace orvane {

// What was last searched for, kept for the session: the texts as typed, and the options.
struct SearchSettings {
    QString findWhat, replaceWith;
    bool wholeWord = false;
    bool matchCase = false;
    bool regularExpression = false;
    bool wrapAround = true;
    bool up = false;  // the Find dialog's direction
};

// Created on first use with the main window as its owner (Qt parent), which deletes it; Cancel,
// Escape and the close box only hide it, and it shows again where it was. Its buttons say what
// the user asked for through the signals; the searching is done by whoever listens. Find Next has
// the number of OK, so Enter in a field presses it.
class CFindReplaceDlg : public orvane::DialogWindow, public orvane::FindReplaceIds {
    Q_OBJECT
public:
    enum class Kind { Find, Replace };

    // The template of the kind's dialog; null, and reported, in a build that lacks it.
    static const orvane::DialogTemplate* TemplateOf(Kind kind);

    // The kind's template must exist (TemplateOf).
    CFindReplaceDlg(Kind kind, QWidget* owner);

    Kind GetKind() const { return m_kind; }
    // The settings into the controls; those this dialog has no control for are not shown.
    void ShowSettings(const SearchSettings& settings);
    // The controls' settings over `base`, which gives those this dialog has no control for.
    SearchSettings ReadSettings(SearchSettings base) const;
    void SetFindWhat(const QString& text);
    // The status line: what the last search found (empty: nothing to say).
    void SetStatus(const QString& text);
    QString Status() const;
    // The search buttons work only while there is a document to search and something to find.
    void SetDocumentAvailable(bool available);

signals:
    void findNextRequested();
    void replaceRequested();
    void replaceAllRequested();

private:
    void UpdateButtons();
    QString FieldText(int id) const;

    Kind m_kind;
    bool m_documentAvailable = true;
};

}  // namespace orvane
