// What Tab and Enter put into a document window's text: the tab width, spaces for Tab, and the
// indentation Enter keeps.
#pragma once

#include <QObject>

class QsciScintilla;
class TextModel;

namespace orvane {

class Settings;

// Gives the edit control the tab width and the choice of a tab or spaces for Tab from the
// settings, and, while "KeepIndentation" is on, follows each line break typed with the leading
// blanks of the line it was typed on (in the same undo step as the typing). Every change of
// those settings applies at once. The document window owns it; the edit control, the text model
// over it and the settings, when there are any, outlive it.
class IndentationKeys : public QObject {
    Q_OBJECT
public:
    IndentationKeys(QsciScintilla& edit, const TextModel& text, const Settings* settings);
    ~IndentationKeys() override;

private:
    void Apply();
    void CharacterAdded(int character);

    QsciScintilla& m_edit;
    const TextModel& m_text;
    const Settings* m_settings;
    int m_observer = 0;
    bool m_keepIndentation = false;
};

}  // namespace orvane
