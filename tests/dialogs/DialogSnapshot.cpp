// Renders attribute dialogs to PNG files, as their commands open them in a new document window.
//
// Usage: dialog_snapshot OUT_DIR [TEMPLATE_NUMBER...]
// Writes OUT_DIR/<number>.png for each template (all of them when no number is given) and
// OUT_DIR/index.txt with one line per picture: number, tab, caption. Each picture is the real dialog
// window, grabbed on the platform it runs on, with a drawn caption bar above its client area.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTextStream>
#include <cstdio>
#include <map>
#include <set>

#include "dialogs/AttributeDlg.h"
#include "dialogs/DialogRunner.h"
#include "dialogs/qt/DialogWindow.h"
#include "editor/DialogCommands.h"
#include "editor/MemoryTextModel.h"
#include "editor/QuenView.h"
#include "framework/qt/DialogColours.h"
#include "resources/DialogTemplates.h"

using namespace orvane;

namespace {

// The client area grabbed from the real window, framed and captioned like a window.
QImage Framed(const QPixmap& client, const QString& caption, const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int border = 3;
    const int bar = metrics.height() + 6;
    const int dpr = qRound(client.devicePixelRatio());
    const QSize size(client.width() / dpr + 2 * border, client.height() / dpr + bar + 2 * border);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter painter(&image);
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    const QRect title(border, border, size.width() - 2 * border, bar);
    painter.fillRect(title, QColor(0, 0, 128));
    painter.setFont(bold);
    painter.setPen(Qt::white);
    painter.drawText(title.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
    // The close box.
    const int box = bar - 6;
    const QRect close(title.right() - box - 2, title.top() + 3, box, box);
    painter.fillRect(close, QColor(192, 192, 192));
    painter.setPen(Qt::black);
    painter.drawLine(close.topLeft() + QPoint(3, 3), close.bottomRight() - QPoint(3, 3));
    painter.drawLine(close.topRight() + QPoint(-3, 3), close.bottomLeft() + QPoint(3, -3));
    painter.drawPixmap(QRect(border, border + bar, client.width() / dpr, client.height() / dpr), client);
    return image;
}

QImage Render(const DialogTemplate& tmpl, CAttributeDlg* dlg) {
    DialogWindow window(tmpl, TextEncoding::Utf8);
    if (dlg) dlg->ShowFields(window);
    window.show();
    window.activateWindow();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    const QImage image = Framed(window.grab(), window.windowTitle(), window.font());
    window.close();
    return image;
}

// Catches each dialog a command runs, first time only, with the fields as the command pre-set them.
class SnapshotRunner : public DialogRunner {
public:
    explicit SnapshotRunner(std::set<int> wanted) : m_wanted(std::move(wanted)) {}

    bool RunModal(CAttributeDlg& dlg) override {
        const int id = dlg.TemplateId();
        if (!m_wanted.count(id) || pictures.count(id)) return false;
        if (const DialogTemplate* tmpl = FindDialogTemplate(id)) pictures[id] = Render(*tmpl, &dlg);
        return false;
    }

    std::map<int, QImage> pictures;

private:
    std::set<int> m_wanted;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetDialogColours();
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: dialog_snapshot OUT_DIR [TEMPLATE_NUMBER...]\n");
        return 2;
    }
    const QString outDir = args[0];
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "dialog_snapshot: cannot make %s\n", qPrintable(outDir));
        return 1;
    }

    std::set<int> wanted;
    for (const QString& arg : args.mid(1)) {
        bool ok = false;
        const int id = arg.toInt(&ok);
        if (!ok || !FindDialogTemplate(id)) {
            std::fprintf(stderr, "dialog_snapshot: no dialog template %s\n", qPrintable(arg));
            return 2;
        }
        wanted.insert(id);
    }
    if (wanted.empty())
        for (const DialogTemplate* tmpl : AllDialogTemplates()) wanted.insert(tmpl->id);

    // Every dialog command, run in a new document window: its dialog is caught as the command
    // opens it.
    MemoryTextModel text;
    SnapshotRunner runner(wanted);
    CQuenView view(text, runner);
    for (const DialogCommand& command : DialogCommandTable()) view.ExecuteCommand(command.command);

    QFile index(QDir(outDir).filePath("index.txt"));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return 1;
    QTextStream lines(&index);
    int failures = 0;
    for (int id : wanted) {
        const DialogTemplate& tmpl = *FindDialogTemplate(id);
        // A template no command opens yet is shown bare, as the template alone gives it.
        const QImage image = runner.pictures.count(id) ? runner.pictures[id] : Render(tmpl, nullptr);
        const QString file = QDir(outDir).filePath(QString("%1.png").arg(id));
        if (!image.save(file)) {
            std::fprintf(stderr, "dialog_snapshot: cannot write %s\n", qPrintable(file));
            ++failures;
            continue;
        }
        lines << id << '\t' << QString::fromUtf8(tmpl.caption)
              << (runner.pictures.count(id) ? "" : "\t(bare)") << '\n';
        std::printf("%s\n", qPrintable(file));
    }
    return failures ? 1 : 0;
}
