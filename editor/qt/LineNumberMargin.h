// The line-number margin of a document window's edit control, shown while the setting says so.
#pragma once

#include <QObject>

class QsciScintilla;

namespace orvane {

class Settings;

// Shows the line numbers in the edit control's first margin while "LineNumbers" is on, and hides
// the margin at once when it is switched off. The margin is as wide as the digits of the number of
// lines need, measured again only when that number of digits changes. The document window owns
// it; the edit control and the settings, when there are any, outlive it.
class LineNumberMargin : public QObject {
    Q_OBJECT
public:
    LineNumberMargin(QsciScintilla& edit, const Settings* settings);
    ~LineNumberMargin() override;

    // The digits the margin is as wide as: those of the number of lines; 0 while it is hidden.
    int Digits() const { return m_digits; }

private:
    void Apply();
    void FollowLineCount();

    QsciScintilla& m_edit;
    const Settings* m_settings;
    int m_observer = 0;
    bool m_shown = false;
    int m_digits = 0;
};

}  // namespace orvane
