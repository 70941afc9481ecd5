// Orvane started inside a benchmark process as app/qt/main.cpp starts it, with timed document actions.
#pragma once

#include <QtCore/qnamespace.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CMainFrame;
class CQuenApp;
namespace orvane {
class DocumentWindow;
}
class QsciScintilla;
class TextModel;

namespace orvane::bench {

class BenchApplication;

struct OpenFigures {
    bool opened = false;
    double callMs = 0;   // OpenDocumentFile returned
    double paintMs = 0;  // the edit control's first screen had been painted
};

struct ActionFigures {
    bool painted = false;
    double handledMs = 0;  // the action returned (the key or command was handled)
    double paintMs = 0;    // the edit control's next paint had been handled
};

// Owns the application object; the BenchApplication outlives it. The main frame is given a
// desktop-sized window (frameWidth x frameHeight) so that a screen of text is a real screenful.
class OrvaneSession {
public:
    OrvaneSession(BenchApplication& app, int frameWidth = 1280, int frameHeight = 960);
    ~OrvaneSession();

    CQuenApp& App() const { return *m_app; }
    CMainFrame& Frame() const;
    // The active document window's parts; the window must exist.
    DocumentWindow& Window() const;
    QsciScintilla& Edit() const;
    TextModel& Text() const;

    // Opens a file through the document manager and times it up to the first painted screen.
    OpenFigures Open(const std::string& path, int timeoutMs = 60000);
    // Runs action, then the event loop until the edit control has painted again.
    ActionFigures TimeUntilPainted(const std::function<void()>& action, int timeoutMs = 10000);

    // Sends a key press and release (a character key when text is given, a chord with modifiers)
    // to the edit control, through the application's key filter, which runs the accelerators.
    void SendKey(int key, const char* text = nullptr, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;

private:
    BenchApplication& m_qapp;
    std::unique_ptr<CQuenApp> m_app;
};

}  // namespace orvane::bench
