// Tests of printing a document's text: pages into a PDF file, and the print preview of the File menu.
#include <QFile>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <Qsci/qsciprinter.h>

#include "editor/qt/ScintillaPrinting.h"
#include "resources/CommandIds.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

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
};

QTEST_MAIN(PrintingTest)
#include "PrintingTest.moc"
