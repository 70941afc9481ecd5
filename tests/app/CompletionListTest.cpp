// Tests of the completion list in the real program: Ctrl+Space shows it at the caret, typing narrows
// it, Enter and Tab accept the name chosen, Escape closes it, and with "Complete as I type" on the
// characters that begin a name open it by themselves. "|" marks the caret in the texts.
#include <Qsci/qsciscintilla.h>

#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "resources/SettingsTable.h"
#include "tests/app/AppFixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// The list Scintilla shows, while it shows one. A list it replaces or closes goes at the next turn
// of the event loop: settle first.
QListWidget* ShownList(QsciScintilla& edit) {
    if (!edit.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE)) return nullptr;
    for (QListWidget* list : edit.findChildren<QListWidget*>())
        if (list->isVisible()) return list;
    return nullptr;
}

QStringList Items(QsciScintilla& edit) {
    QStringList items;
    if (QListWidget* list = ShownList(edit))
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

// The text with "|" where the caret is.
QByteArray Marked(TextModel& text) {
    QByteArray bytes = QByteArray::fromStdString(text.GetText());
    bytes.insert(static_cast<qsizetype>(text.CaretPosition()), '|');
    return bytes;
}

// Types the characters one by one, as a keyboard does, and lets the list follow.
void Type(QWidget* widget, const QString& characters) {
    for (QChar c : characters)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    Settle();
}

}  // namespace

class CompletionListTest : public AppTestCase {
    Q_OBJECT
private:
    // A new document holding `marked` (without its "|"), the caret at the "|".
    QsciScintilla* Holding(const QByteArray& marked) {
        const qsizetype caret = marked.indexOf('|');
        QByteArray text = marked;
        text.remove(caret, 1);
        return NewDocumentHolding(*m_frame, text.constData(), static_cast<std::size_t>(caret));
    }
    void CompleteAsYouType(bool on) {
        QVERIFY(m_app->GetSettings().SetValue(settings::kCompleteAsYouType, on ? 1 : 0));
    }

private slots:
    // Ctrl+Space lists what completes the text at the caret; the keys typed then narrow the list;
    // Enter or Tab inserts the rest of the name chosen (an attribute with its quotes), Escape nothing.
    void ctrlSpaceListsAndTheKeysAcceptOrClose_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("typed");  // after Ctrl+Space
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("element, Enter") << QByteArray("<p><inp|</p>") << QString() << QStringList{"input"}
                                        << int(Qt::Key_Return) << QByteArray("<p><input|</p>");
        QTest::newRow("narrowed, Tab") << QByteArray("<di|") << QString("v") << QStringList{"div"}
                                       << int(Qt::Key_Tab) << QByteArray("<div|");
        QTest::newRow("upper case") << QByteArray("<BODY><DI|") << QString() << QStringList{"DIALOG", "DIV"}
                                    << int(Qt::Key_Return) << QByteArray("<BODY><DIALOG|");
        QTest::newRow("attribute") << QByteArray("<input typ|>") << QString() << QStringList{"type"}
                                   << int(Qt::Key_Tab) << QByteArray("<input type=\"|\">");
        QTest::newRow("keyword") << QByteArray("<input type=\"chec|\">") << QString()
                                 << QStringList{"checkbox"} << int(Qt::Key_Return)
                                 << QByteArray("<input type=\"checkbox|\">");
        QTest::newRow("reference") << QByteArray("Tom &am|") << QString("p") << QStringList{"amp; &"}
                                   << int(Qt::Key_Return) << QByteArray("Tom &amp;|");
        QTest::newRow("Escape") << QByteArray("<inp|") << QString() << QStringList{"input"}
                                << int(Qt::Key_Escape) << QByteArray("<inp|");
    }
    void ctrlSpaceListsAndTheKeysAcceptOrClose() {
        QFETCH(QByteArray, before);
        QFETCH(QString, typed);
        QFETCH(QStringList, items);
        QFETCH(int, key);
        QFETCH(QByteArray, after);
        QsciScintilla* edit = Holding(before);
        QVERIFY(edit);
        QTest::keyClick(edit, Qt::Key_Space, Qt::ControlModifier);
        Settle();
        Type(edit, typed);
        QCOMPARE(Items(*edit), items);
        PressKey(edit, Qt::Key(key));
        Settle();
        QVERIFY(!ShownList(*edit));
        QCOMPARE(Marked(ActiveText(*m_frame)), after);
    }

    // With the setting on, "<", "</", a blank in a start tag and "&" open the list; with it off,
    // nothing opens it but Ctrl+Space; nowhere does it open where no name fits.
    void typedCharactersOpenTheListWhenTheSettingIsOn_data() {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("firstItem");  // empty: no list
        QTest::newRow("lt") << true << QByteArray("<p>|") << QString("<") << QString("a");
        // After "</" the element left open there comes first.
        QTest::newRow("lt slash") << true << QByteArray("<ul><li>x|") << QString("</") << QString("li");
        QTest::newRow("lt slash, nothing open") << true << QByteArray("x|") << QString("</") << QString("a");
        QTest::newRow("blank in a tag") << true << QByteArray("<a|") << QString(" ") << QString("accesskey");
        QTest::newRow("amp") << true << QByteArray("x |") << QString("&") << QString("AElig; \u00C6");
        QTest::newRow("lt, then typed on") << true << QByteArray("|") << QString("<sp") << QString("span");
        QTest::newRow("in a comment") << true << QByteArray("<!-- |") << QString("<") << QString();
        QTest::newRow("blank in text") << true << QByteArray("<p>x|") << QString(" ") << QString();
        QTest::newRow("off: lt") << false << QByteArray("<p>|") << QString("<") << QString();
        QTest::newRow("off: blank in a tag") << false << QByteArray("<a|") << QString(" ") << QString();
        QTest::newRow("off: amp") << false << QByteArray("x |") << QString("&") << QString();
    }
    void typedCharactersOpenTheListWhenTheSettingIsOn() {
        QFETCH(bool, setting);
        QFETCH(QByteArray, before);
        QFETCH(QString, typed);
        QFETCH(QString, firstItem);
        CompleteAsYouType(setting);
        QsciScintilla* edit = Holding(before);
        QVERIFY(edit);
        Type(edit, typed);
        const QStringList items = Items(*edit);
        QCOMPARE(items.value(0), firstItem);
        if (!firstItem.isEmpty()) {
            PressKey(edit, Qt::Key_Escape);
            Settle();
            QVERIFY(!ShownList(*edit));
        }
    }

    // With Close Tags on as well, a typed "</" is closed at once and opens no list over it.
    void closeTagsTakesTheTypedEndTag() {
        CompleteAsYouType(true);
        QVERIFY(m_app->GetSettings().SetValue(settings::kCloseTags, 1));
        QsciScintilla* edit = Holding("<ul><li>x|");
        QVERIFY(edit);
        Type(edit, "</");
        QVERIFY(!ShownList(*edit));
        QCOMPARE(Marked(ActiveText(*m_frame)), QByteArray("<ul><li>x</li>|"));
    }

    // Accepting puts in the name's ASCII bytes and nothing else: the bytes of an 8-bit file around
    // it stay as they were, and the list shows a character the file cannot hold by its number.
    void acceptingKeepsTheBytesOfAn8BitFile() {
        QTemporaryDir dir;
        DocumentWindow* window =
            OpenWithBytes(*m_app, dir.filePath("page.htm"), QByteArray("\xE9t\xE9 &rar\r\n\x00\xFF", 12));
        QVERIFY(window);
        QsciScintilla& edit = EditControlOf(*window);
        edit.setFocus();
        TextModel& text = window->View().GetTextModel();
        QCOMPARE(text.Encoding(), TextEncoding::Latin1);
        text.SetSelection(8, 8, false);
        QTest::keyClick(&edit, Qt::Key_Space, Qt::ControlModifier);
        Settle();
        QCOMPARE(Items(edit).value(0), QString("rarr; U+2192"));
        PressKey(&edit, Qt::Key_Return);
        Settle();
        QCOMPARE(QByteArray::fromStdString(text.GetText()), QByteArray("\xE9t\xE9 &rarr;\r\n\x00\xFF", 14));
        QCOMPARE(text.CaretPosition(), std::size_t(10));
    }
};

QTEST_MAIN(CompletionListTest)
#include "CompletionListTest.moc"
