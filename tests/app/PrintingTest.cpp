// Tests of printing a document's text: pages into a PDF file, the print preview of the File menu, and
// the page set-up of File > Print Setup that both start from.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <Qsci/qsciprinter.h>

#include "editor/qt/ScintillaPrinting.h"
#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The same paper, orientation and margins; the margins as a dialog shows them, to a hundredth.
bool SameSetUp(const QPageLayout& used, const QPageLayout& expected) {
    const QMarginsF a = used.margins(expected.units()), b = expected.margins();
    const auto near = [](qreal x, qreal y) { return qAbs(x - y) < 0.01; };
    return used.pageSize().isEquivalentTo(expected.pageSize()) &&
           used.orientation() == expected.orientation() && near(a.left(), b.left()) &&
           near(a.top(), b.top()) && near(a.right(), b.right()) && near(a.bottom(), b.bottom());
}

// One run of the page set-up dialog: what is chosen in it, and whether it is confirmed with OK.
struct SetUpRun {
    QPageLayout::Orientation orientation;
    QPageSize::PageSizeId paper;
    double topMarginStep;  // added to the top margin shown
    bool confirm;
};
using SetUpRuns = QList<SetUpRun>;

// The pages of a PDF file: each page's media box, width and height in points.
QList<QSizeF> PdfPageSizes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression box("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]");
    QList<QSizeF> sizes;
    for (const QRegularExpressionMatch& m : box.globalMatch(text))
        sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    return sizes;
}

}  // namespace

Q_DECLARE_METATYPE(SetUpRuns)

class PrintingTest : public AppTestCase {
    Q_OBJECT
public:
    PrintingTest() : AppTestCase(1) {}

private slots:

    void printsEveryPageIntoAPdf() {
        std::string text;
        for (int i = 0; i < 300; ++i) text += "<P>Line " + std::to_string(i) + " of the document</P>\r\n";
        ActiveText(*m_frame).LoadText(text);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("out.pdf");
        {
            QsciPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            m_frame->ActiveDocumentWindow()->Printing().PrintTo(printer);
        }
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        const qsizetype pages = QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]"));
        QVERIFY2(pages >= 2, qPrintable(QString("%1 pages for 300 lines").arg(pages)));
    }

    void printPreviewOpensFromTheFileMenu() {
        QStringList seen;
        ModalDriver modals([&seen](QWidget* modal) {
            seen << modal->metaObject()->className();
            modal->close();
        });
        QVERIFY(m_frame->Route().Query(ID_FILE_PRINT_PREVIEW).enabled);
        QVERIFY(m_frame->RunCommand(ID_FILE_PRINT_PREVIEW));
        Settle();
        QCOMPARE(seen, QStringList{"QPrintPreviewDialog"});
    }

    // Print and Print Preview, in the window that was open and in one opened later, start from
    // the last page set-up confirmed in this session: paper, orientation and margins.
    void printAndPreviewStartFromTheConfirmedPageSetUp_data() {
        QTest::addColumn<SetUpRuns>("runs");
        QTest::newRow("no page set-up") << SetUpRuns{};
        QTest::newRow("A5 landscape confirmed")
            << SetUpRuns{{QPageLayout::Landscape, QPageSize::A5, 10, true}};
        QTest::newRow("confirmed, then another cancelled")
            << SetUpRuns{{QPageLayout::Landscape, QPageSize::A5, 10, true},
                         {QPageLayout::Portrait, QPageSize::Letter, 5, false}};
        QTest::newRow("confirmed twice") << SetUpRuns{{QPageLayout::Landscape, QPageSize::A5, 10, true},
                                                      {QPageLayout::Portrait, QPageSize::Letter, 5, true}};
    }
    void printAndPreviewStartFromTheConfirmedPageSetUp() {
        QFETCH(SetUpRuns, runs);
        // Nothing confirmed: a printer's own defaults.
        QPageLayout expected = QsciPrinter().pageLayout();
        QPageLayout::Orientation shownAtOpening = expected.orientation();
        for (const SetUpRun& run : runs) {
            QPageLayout chosen;
            QPageLayout::Orientation shown = QPageLayout::Portrait;
            QVERIFY(RunPageSetUp(run, shown, chosen));
            // Each run opens on the choice in force.
            QCOMPARE(shown, shownAtOpening);
            if (!run.confirm) continue;
            QCOMPARE(chosen.orientation(), run.orientation);
            QCOMPARE(chosen.pageSize().id(), run.paper);
            expected = chosen;
            shownAtOpening = chosen.orientation();
        }
        QVERIFY(m_frame->RunCommand(ID_FILE_NEW));
        Settle();
        for (const std::uint16_t command : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW}) {
            for (DocumentWindow* window : m_app->Documents().Windows()) {
                m_frame->MdiArea().setActiveSubWindow(window);
                Settle();
                const QPageLayout used = LayoutUsedBy(command);
                QVERIFY2(SameSetUp(used, expected),
                         qPrintable(QString("command %1 in %2: %3 %4, not %5 %6")
                                        .arg(command)
                                        .arg(QString::fromStdString(window->Document().GetTitle()))
                                        .arg(used.pageSize().name())
                                        .arg(used.orientation())
                                        .arg(expected.pageSize().name())
                                        .arg(expected.orientation())));
            }
        }
    }

    // The pages File > Print makes have the paper and orientation of the page set-up.
    void printedPagesHaveThePageSetUpsPaperAndOrientation() {
        std::string text;
        for (int i = 0; i < 100; ++i) text += "<P>Line " + std::to_string(i) + " of the document</P>\r\n";
        ActiveText(*m_frame).LoadText(text);
        QPageLayout chosen;
        QPageLayout::Orientation shown = QPageLayout::Portrait;
        QVERIFY(RunPageSetUp({QPageLayout::Landscape, QPageSize::A5, 0, true}, shown, chosen));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("out.pdf");
        bool printed = false;
        ModalDriver modals([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            // The dialog's own file printer, the last of its printers, into a file of the test's.
            auto* printers = dialog ? dialog->findChild<QComboBox*>("printers") : nullptr;
            auto* file = dialog ? dialog->findChild<QLineEdit*>("filename") : nullptr;
            if (printers) printers->setCurrentIndex(printers->count() - 1);
            if (!file || !printers->currentText().contains("PDF")) {
                modal->close();
                return;
            }
            file->setText(pdf);
            printed = true;
            dialog->accept();
        });
        QVERIFY(m_frame->RunCommand(ID_FILE_PRINT));
        Settle();
        QVERIFY(printed);
        const QList<QSizeF> pages = PdfPageSizes(pdf);
        QVERIFY2(pages.size() >= 2, qPrintable(QString("%1 pages").arg(pages.size())));
        const QSizeF a5Landscape = QPageSize(QPageSize::A5).size(QPageSize::Point).transposed();
        for (const QSizeF& page : pages) {
            QVERIFY2(qAbs(page.width() - a5Landscape.width()) < 1 &&
                         qAbs(page.height() - a5Landscape.height()) < 1,
                     qPrintable(QString("page of %1 by %2 points").arg(page.width()).arg(page.height())));
        }
    }

private:
    // Runs File > Print Setup making the run's choices; `shown` is the orientation the dialog opened
    // with, `chosen` the page layout it showed when confirmed.
    bool RunPageSetUp(const SetUpRun& run, QPageLayout::Orientation& shown, QPageLayout& chosen) {
        bool done = false;
        ModalDriver modals([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPageSetupDialog*>(modal);
            auto* landscape = modal->findChild<QRadioButton*>("landscape");
            auto* portrait = modal->findChild<QRadioButton*>("portrait");
            auto* paper = modal->findChild<QComboBox*>("pageSizeCombo");
            auto* top = modal->findChild<QDoubleSpinBox*>("topMargin");
            const int paperIndex = paper ? paper->findData(QVariant::fromValue(QPageSize(run.paper))) : -1;
            if (!dialog || !landscape || !portrait || !top || paperIndex < 0) {
                modal->close();
                return;
            }
            shown = landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
            paper->setCurrentIndex(paperIndex);
            (run.orientation == QPageLayout::Landscape ? landscape : portrait)->click();
            top->setValue(top->value() + run.topMarginStep);
            done = true;
            if (!run.confirm) {
                dialog->reject();
                return;
            }
            // What the dialog shows when it is confirmed, in the units it shows.
            const auto margin = [modal](const char* name) {
                return modal->findChild<QDoubleSpinBox*>(name)->value();
            };
            chosen = QPageLayout(
                paper->currentData().value<QPageSize>(), run.orientation,
                QMarginsF(margin("leftMargin"), margin("topMargin"), margin("rightMargin"),
                          margin("bottomMargin")),
                modal->findChild<QComboBox*>("unitCombo")->currentData().value<QPageLayout::Unit>());
            dialog->accept();
        });
        const bool ran = m_frame->RunCommand(ID_FILE_PRINT_SETUP);
        Settle();
        return ran && done;
    }

    // The page layout of the printer that a print command of the active window gives its dialog.
    QPageLayout LayoutUsedBy(std::uint16_t command) {
        QPageLayout used;
        ModalDriver modals([&used](QWidget* modal) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal))
                used = preview->printer()->pageLayout();
            if (auto* print = qobject_cast<QPrintDialog*>(modal)) used = print->printer()->pageLayout();
            modal->close();
        });
        m_frame->RunCommand(command);
        Settle();
        return used;
    }
};

QTEST_MAIN(PrintingTest)
#include "PrintingTest.moc"
