// A document window: builds the edit control, its text model, the view and the document.
#include "editor/qt/DocumentWindow.h"
#include "editor/DocumentHost.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QHelpEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTextDocument>
#include <QToolTip>

#include "resources/CommandIds.h"
#include "resources/DialogTemplates.h"
#include "resources/Strings.h"

#include "editor/QuenDoc.h"
#include "editor/QuenView.h"
#include "editor/qt/CaretPositionWatch.h"
#include "editor/qt/CompletionList.h"
#include "editor/qt/EditControl.h"
#include "editor/qt/IndentationKeys.h"
#include "editor/qt/LineNumberMargin.h"
#include "editor/qt/ProblemMarkers.h"
#include "editor/qt/ScintillaPrinting.h"
#include "editor/qt/ScintillaTextModel.h"
#include "editor/qt/TagHighlight.h"
#include "resources/qt/ResourceIcon.h"

using namespace orvane;

namespace {

struct SystemPrompt {
    const char* caption;  // the system-menu item's caption without its mnemonic mark
    unsigned prompt;
};

constexpr SystemPrompt kSystemPrompts[] = {
    {"Restore", orvane::IDS_SC_RESTORE},   {"Move", orvane::IDS_SC_MOVE},
    {"Size", orvane::IDS_SC_SIZE},         {"Minimize", orvane::IDS_SC_MINIMIZE},
    {"Maximize", orvane::IDS_SC_MAXIMIZE}, {"Close", orvane::IDS_SC_CLOSE},
    {"Next", orvane::IDS_SC_NEXTWINDOW},
};

// The window's system menu shows the same prompts as the rest of the program.
void SetSystemMenuPrompts(QMenu* menu) {
    if (!menu) return;
    for (QAction* action : menu->actions()) {
        const QString caption = action->text().remove('&').section('\t', 0, 0);
        for (const auto& entry : kSystemPrompts)
            if (caption == QLatin1String(entry.caption))
                action->setStatusTip(QString::fromUtf8(orvane::FindString(entry.prompt)));
    }
}

// The items of a document window's system menu are those of a classic MDI child: Close on
// Ctrl+F4 (the key the main window takes for it; no Ctrl+W, which nothing else here knows) and
// Next on Ctrl+F6 after it. The toolkit's own "Stay on Top" has no place among them.
void ArrangeSystemMenu(QMdiSubWindow& window) {
    QMenu* menu = window.systemMenu();
    if (!menu) return;
    for (QAction* action : menu->actions()) {
        const QString caption = action->text().remove('&');
        if (caption == QLatin1String("Stay on Top")) {
            menu->removeAction(action);
        } else if (caption == QLatin1String("Close")) {
            action->setShortcut(QKeySequence());
            action->setText(QStringLiteral("&Close\tCtrl+F4"));
            QAction* next = new QAction(QStringLiteral("Nex&t\tCtrl+F6"), menu);
            QObject::connect(next, &QAction::triggered, &window, [&window] {
                if (QMdiArea* area = window.mdiArea()) area->activateNextSubWindow();
            });
            menu->addAction(next);
        }
    }
}

}  // namespace

DocumentWindow::DocumentWindow(DocumentHost& host, DialogRunner& dialogs, const orvane::PageSetup& pageSetup,
                               QWidget* parent)
    : QMdiSubWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(orvane::ResourceIcon(QString::fromUtf8(orvane::IconResource(orvane::IDI_HTMLTYPE))));
    ArrangeSystemMenu(*this);
    SetSystemMenuPrompts(systemMenu());
    m_edit = orvane::CreateEditControl(this);
    setWidget(m_edit);
    m_text = std::make_unique<ScintillaTextModel>(*m_edit);
    m_printing = std::make_unique<ScintillaPrinting>(*m_edit, pageSetup, this);
    m_view = std::make_unique<CQuenView>(*m_text, dialogs);
    m_view->SetPrinting(m_printing.get());
    m_view->SetSettings(host.GetSettings());
    m_doc = std::make_unique<CQuenDoc>(host);
    m_doc->SetView(m_view.get());
    m_completion = std::make_unique<CompletionList>(*m_edit, *m_text, host.GetSettings());
    m_view->SetStatusReporter([this](std::string_view text) {
        emit statusMessage(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    });
    new TagHighlight(*m_edit, *m_text);  // owned by the edit control
    connect(m_edit, &QsciScintillaBase::SCN_CHARADDED, this, [this](int typed) {
        if (typed > 0 && typed < 0x80) m_view->OnCharTyped(static_cast<char>(typed));
    });
    m_lineNumbers = std::make_unique<LineNumberMargin>(*m_edit, host.GetSettings());
    m_indentation = std::make_unique<IndentationKeys>(*m_edit, *m_text, host.GetSettings());
    m_caret = std::make_unique<CaretPositionWatch>(*m_edit, *m_text, host.GetSettings());
    m_problems = std::make_unique<ProblemMarkers>(*m_edit, *m_text, host.GetSettings());

    auto changed = [this] { emit commandStateChanged(); };
    connect(m_edit, &QsciScintilla::selectionChanged, this, changed);
    connect(m_edit, &QsciScintilla::modificationChanged, this, changed);
    connect(m_edit, &QsciScintilla::textChanged, this, changed);
}

DocumentWindow::~DocumentWindow() {
    // The view and the text model refer to the edit control: end them before the widget goes.
    m_completion.reset();
    m_problems.reset();
    m_caret.reset();
    m_indentation.reset();
    m_lineNumbers.reset();
    m_doc.reset();
    m_view.reset();
    m_printing.reset();
    m_text.reset();
}

std::span<const CommandMapEntry<DocumentWindow>> DocumentWindow::CommandMap() {
    static constexpr CommandMapEntry<DocumentWindow> kMap[] = {
        {ID_EDIT_COMPLETE, &DocumentWindow::OnEditComplete, nullptr},
    };
    return kMap;
}

bool DocumentWindow::QueryCommand(CommandId id, CommandState& state) const {
    return QueryCommandMap(CommandMap(), *this, id, state);
}

bool DocumentWindow::ExecuteCommand(CommandId id) {
    return ExecuteCommandMap(CommandMap(), *this, id);
}

void DocumentWindow::OnEditComplete() {
    m_completion->Show();
}

void DocumentWindow::FocusText() {
    m_edit->setFocus();
}

void DocumentWindow::UpdateTitle() {
    setWindowTitle(QString::fromStdString(m_doc->GetTitle()));
}

TextEncoding DocumentWindow::Encoding() const {
    return m_text->Encoding();
}

QString DocumentWindow::ToolTipText() const {
    const std::string& path = m_doc->GetPathName();
    const QString name = path.empty() ? QString::fromStdString(m_doc->GetTitle())
                                      : QFile::decodeName(QByteArray::fromStdString(path));
    const unsigned encoding =
        Encoding() == TextEncoding::Utf8 ? orvane::IDS_ENCODING_UTF8 : orvane::IDS_ENCODING_8BIT;
    // In the order of LineEndings.
    constexpr unsigned kLineEndings[] = {IDS_LINE_ENDINGS_CRLF, IDS_LINE_ENDINGS_LF, IDS_LINE_ENDINGS_MIXED};
    QString tip = name + '\n' + QString::fromUtf8(orvane::FindString(encoding)) + '\n' +
                  QString::fromUtf8(FindString(kLineEndings[static_cast<int>(m_text->LineEndingKind())]));
    if (m_doc->IsReadOnly()) tip += '\n' + QString::fromUtf8(orvane::FindString(orvane::IDS_READ_ONLY));
    // A file name that looks like markup ("<b>.htm") is still shown as it is written.
    return Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip, Qt::WhiteSpaceNoWrap) : tip;
}

bool DocumentWindow::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QMdiSubWindow::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // The title bar is what lies above the edit control, or all of a minimized window. Its
    // buttons and its menu icon keep their own tips.
    const QWidget* content = widget();
    const QRect titleBar(0, 0, width(), content && content->isVisible() ? content->y() : height());
    if (!titleBar.contains(help->pos())) return QMdiSubWindow::event(event);
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.rect = titleBar;
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = windowFlags();
    option.titleBarState = windowState();
    option.text = windowTitle();
    if (style()->hitTestComplexControl(QStyle::CC_TitleBar, &option, help->pos(), this) !=
        QStyle::SC_TitleBarLabel)
        return QMdiSubWindow::event(event);
    QToolTip::showText(help->globalPos(), ToolTipText(), this, titleBar);
    return true;
}

void DocumentWindow::CloseNow() {
    m_closing = true;
    close();
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    // The question about unsaved changes is asked here, inside the close, so that the answer
    // decides this very close request.
    if (!m_closing && m_closeGuard && !m_closeGuard(*m_doc)) {
        event->ignore();
        return;
    }
    // Saved, declined or never changed: nothing is left to recover.
    m_doc->RecoveryClosed();
    QMdiSubWindow::closeEvent(event);
}
