// The Find and Replace dialogs: modeless windows over the main window, built from their templates.
#pragma once

#include <QString>

#include "dialogs/qt/DialogWindow.h"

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
class CFindReplaceDlg : public orvane::DialogWindow {
    Q_OBJECT
public:
    enum class Kind { Find, Replace };
    static constexpr int kFindTemplate = 160;
    static constexpr int kReplaceTemplate = 161;
    static constexpr int kFindWhat = 1301;
    static constexpr int kReplaceWith = 1302;  // Replace only
    static constexpr int kWholeWord = 1303;
    static constexpr int kMatchCase = 1304;
    static constexpr int kRegularExpression = 1305;
    static constexpr int kWrapAround = 1306;
    static constexpr int kUp = 1307;  // Find only: the Direction group, Up then Down
    static constexpr int kReplace = 1310;
    static constexpr int kReplaceAll = 1311;
    static constexpr int kStatus = 1312;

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
