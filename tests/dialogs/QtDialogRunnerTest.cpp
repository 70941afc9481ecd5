// Tests of the dialog windows built from templates and of the runner that shows attribute dialogs in
// them: placement in dialog units, texts, tab and arrow keys, radio groups, Enter and Escape, the
// multi-line edit, text encodings, and the OK sequence with its message boxes.
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

#include "dialogs/AttributeDlg.h"
#include "dialogs/BaseUrlDlg.h"
#include "dialogs/BodyDlg.h"
#include "dialogs/DigestDlg.h"
#include "dialogs/qt/DialogWidgets.h"
#include "dialogs/qt/DialogWindow.h"
#include "dialogs/qt/QtDialogRunner.h"
#include "framework/DataExchange.h"
#include "framework/qt/DialogColours.h"
#include "resources/DialogTemplates.h"
#include "tests/support/qt/DialogBaseUnits.h"

using namespace orvane;

Q_DECLARE_METATYPE(const orvane::DialogTemplate*)

namespace {

using K = ControlKind;

// A template with one of everything: two independent radio groups (the first with a label inside its
// run), a later radio button that is no tab stop, labels aligned three ways, nested group boxes.
constexpr DialogItem kSampleItems[] = {
    {K::Label, kStatic, "&Name:", 7, 9, 30, 8, 0},
    {K::Edit, 1001, "", 40, 7, 80, 12, kGroup | kTabStop},
    {K::GroupBox, kStatic, "Size && Place", 7, 24, 120, 70, 0},
    {K::GroupBox, kStatic, "Align", 13, 35, 52, 54, 0},
    {K::RadioButton, 1010, "Left", 19, 46, 40, 10, kGroup | kTabStop},
    {K::RadioButton, 1011, "Center", 19, 58, 40, 10, 0},
    {K::Label, kStatic, "or", 19, 68, 20, 8, 0},
    {K::RadioButton, 1012, "Right", 19, 77, 40, 10, 0},
    {K::RadioButton, 1020, "Top", 70, 46, 40, 10, kGroup | kTabStop},
    {K::RadioButton, 1021, "Bottom", 70, 58, 40, 10, 0},
    {K::Label, kStatic, "Width:", 70, 72, 24, 8, kRight},
    {K::Edit, 1002, "", 96, 70, 26, 12, kGroup | kTabStop},
    {K::CheckBox, 1030, "Fixed", 7, 98, 60, 10, kGroup | kTabStop},
    {K::Label, kStatic, "centred", 70, 98, 57, 8, kCenter},
    {K::Line, kStatic, "", 7, 111, 120, 1, 0},
    {K::MultiLineEdit, 1040, "", 7, 115, 120, 30, kGroup | kTabStop},
    {K::DefPushButton, kIdOk, "OK", 140, 7, 50, 14, kGroup | kTabStop},
    {K::PushButton, kIdCancel, "Cancel", 140, 24, 50, 14, kTabStop},
};
constexpr DialogTemplate kSample = {900, "Sample", 197, 152, kSampleItems};

const DialogTemplate* SampleOrProgram(int id) {
    return id == kSample.id ? &kSample : FindDialogTemplate(id);
}

// A dialog over the sample template: a name of at most 5 characters, a width of 0 to 1024, the
// alignment, a flag and a note; the name "fail" fails the build.
class SampleDlg : public CAttributeDlg {
public:
    std::string m_strName, m_strNote;
    std::uint16_t m_nWidth = 0;
    int m_nAlign = -1, m_bFixed = 0;

    int TemplateId() const override { return kSample.id; }
    void DoDataExchange(DataExchange& dx) override {
        dx.Text(1001, m_strName, 5);
        dx.Number(1002, m_nWidth, 0, 1024);
        dx.Radio(1010, m_nAlign);
        dx.Flag(1030, m_bFixed);
        dx.Text(1040, m_strNote);
    }
    BuildResult CheckAndBuild() const override {
        if (m_strName == "fail") return BuildFailure{"The name may not be fail!"};
        return m_strName + "|" + std::to_string(m_nWidth) + "|" + std::to_string(m_nAlign) + "|" +
               std::to_string(m_bFixed) + "|" + m_strNote;
    }
};

// Acts on each modal window as it becomes the active one, one step per change of the active modal
// window (a message box over a dialog, then the dialog again). Steps run from the event loop, so a
// step that opens a nested modal window does not keep the next step from running. A modal window that
// appears after the last step is rejected and counted as unexpected.
class ModalSteps : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    explicit ModalSteps(std::vector<Step> steps) : m_steps(std::move(steps)) {
        auto* timer = new QTimer(this);
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // After a failed step nothing more is expected: close what is open so the test ends.
            if (modal && m_failed) {
                modal->close();
                return;
            }
            if (!modal || modal == m_last) return;
            m_last = modal;
            QPointer<QWidget> target(modal);
            if (m_next >= m_steps.size()) {
                ++unexpected;
                QTimer::singleShot(0, this, [target] {
                    if (auto* dialog = qobject_cast<QDialog*>(target.data())) dialog->reject();
                });
                return;
            }
            Step step = m_steps[m_next++];
            QTimer::singleShot(0, this, [this, step, target] {
                if (!target) return;
                if (!QTest::qWaitForWindowActive(target)) {
                    qWarning("the modal window %s did not become active", target->metaObject()->className());
                    m_failed = true;
                    return;
                }
                step(target);
                if (QTest::currentTestFailed()) m_failed = true;
            });
        });
        timer->start();
    }
    bool Done() const { return m_next == m_steps.size(); }

    int unexpected = 0;

private:
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    QWidget* m_last = nullptr;
    bool m_failed = false;
};

template <class T>
T* Widget(DialogWindow& dialog, int id) {
    T* widget = qobject_cast<T*>(dialog.Control(id));
    if (!widget) qFatal("control %d is missing or of another kind", id);
    return widget;
}

DialogWindow* AsDialog(QWidget* w) {
    return qobject_cast<DialogWindow*>(w);
}

// Types into the focused widget, as a user does; characters beyond ASCII come as the text of a key
// without a key code, as an input method delivers them.
void Type(const QString& text) {
    QWidget* target = QApplication::focusWidget();
    if (!target) qFatal("nothing has the focus");
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() < 0x80) {
            QTest::keyClick(target, text[i].toLatin1());
            continue;
        }
        const qsizetype n = text[i].isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}
void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
}

bool IsTabStop(const DialogItem& item) {
    return (item.flags & kTabStop) && item.kind != K::Label && item.kind != K::GroupBox &&
           item.kind != K::Line;
}

// What a message box looked like when it came up.
struct SeenBox {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons;
    QWidget* parent = nullptr;
};

ModalSteps::Step ReadAndCloseBox(SeenBox& seen) {
    return [&seen](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY2(box, qPrintable(w->metaObject()->className()));
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->parentWidget()};
        box->button(QMessageBox::Ok)->click();
    };
}

}  // namespace

class QtDialogRunnerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetDialogColours(); }
    void cleanup() {
        while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    }

    void templatesBuild_data() {
        QTest::addColumn<const DialogTemplate*>("tmpl");
        QTest::newRow("sample") << &kSample;
        for (const DialogTemplate* tmpl : AllDialogTemplates())
            QTest::newRow(qPrintable(QString("%1 %2").arg(tmpl->id).arg(tmpl->caption))) << tmpl;
    }

    // Client size and every control's rectangle in dialog units of the dialog's font; every control
    // with its text; the caption.
    void templatesBuild() {
        QFETCH(const DialogTemplate*, tmpl);
        DialogWindow dialog(*tmpl, TextEncoding::Utf8);
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8(tmpl->caption));

        // The classic conversion, worked out here from the font itself; across, a dialog whose texts
        // or caption would not fit in it widens its unit (see textsFit), and keeps the conversion.
        const test::DialogBaseUnits classic(dialog.font());
        QCOMPARE(dialog.Units().BaseY(), classic.BaseY());
        QVERIFY(dialog.Units().BaseX() >= classic.BaseX());
        const test::DialogBaseUnits units(dialog.font(), dialog.Units().BaseX());
        QCOMPARE(dialog.size(), units.Size(tmpl->cx, tmpl->cy));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

        for (std::size_t i = 0; i < tmpl->items.size(); ++i) {
            const DialogItem& item = tmpl->items[i];
            QWidget* w = dialog.ItemWidget(i);
            const QString where = QString("item %1 (%2)").arg(i).arg(item.text);
            QVERIFY2(w && w->parentWidget() == &dialog, qPrintable(where));
            const QRect expected(units.X(item.x), units.Y(item.y), 0, 0);
            QCOMPARE(w->pos(), expected.topLeft());
            QVERIFY2(qAbs(w->width() - units.X(item.cx)) <= 1, qPrintable(where));
            QVERIFY2(qAbs(w->height() - units.Y(item.cy)) <= 1, qPrintable(where));
            if (item.id != kStatic) QCOMPARE(dialog.Control(item.id), w);

            const QString text = QString::fromUtf8(item.text);
            switch (item.kind) {
                case K::Label: {
                    auto* label = qobject_cast<QLabel*>(w);
                    QVERIFY2(label, qPrintable(where));
                    QCOMPARE(label->buddy() ? WithoutMnemonics(label->text()) : label->text(),
                             WithoutMnemonics(text));
                    const Qt::Alignment h = label->alignment() & Qt::AlignHorizontal_Mask;
                    QCOMPARE(h, (item.flags & kRight)    ? Qt::AlignRight
                                : (item.flags & kCenter) ? Qt::AlignHCenter
                                                         : Qt::AlignLeft);
                    break;
                }
                case K::GroupBox:
                    QVERIFY2(dynamic_cast<GroupFrame*>(w), qPrintable(where));
                    QCOMPARE(static_cast<GroupFrame*>(w)->Title(), text);
                    break;
                case K::Edit:
                    QCOMPARE(Widget<QLineEdit>(dialog, item.id)->text(), text);
                    break;
                case K::MultiLineEdit:
                    QCOMPARE(Widget<QPlainTextEdit>(dialog, item.id)->toPlainText(), text);
                    break;
                case K::CheckBox:
                    QCOMPARE(Widget<QCheckBox>(dialog, item.id)->text(), text);
                    break;
                case K::RadioButton:
                    QCOMPARE(Widget<QRadioButton>(dialog, item.id)->text(), text);
                    break;
                case K::DefPushButton:
                case K::PushButton:
                    QCOMPARE(Widget<QPushButton>(dialog, item.id)->text(), text);
                    QCOMPARE(Widget<QPushButton>(dialog, item.id)->isDefault(),
                             item.kind == K::DefPushButton);
                    break;
                case K::Line:
                    QVERIFY2(qobject_cast<QFrame*>(w), qPrintable(where));
                    break;
                case K::Icon:
                    QVERIFY2(dynamic_cast<DialogIcon*>(w), qPrintable(where));
                    break;
                case K::BlackFrame:
                    QVERIFY2(dynamic_cast<BlackFrame*>(w), qPrintable(where));
                    break;
            }
        }
    }

    void textsFit_data() {
        QTest::addColumn<const DialogTemplate*>("tmpl");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        // The dialog font, and system fonts of other sizes and families, in some of which letters
        // run wider against their average than in the dialog font (the layout then widens its unit
        // across to fit them).
        const struct {
            const char* family;
            int pointSize;
        } fonts[] = {{"", 0},
                     {"", 11},
                     {"", 20},
                     {"DejaVu Serif", 10},
                     {"Nimbus Sans", 12},
                     {"URW Gothic", 10},
                     {"DejaVu Sans Mono", 9}};
        for (const auto& font : fonts) {
            if (*font.family && !QFontDatabase::hasFamily(font.family)) continue;
            for (const DialogTemplate* tmpl : AllDialogTemplates())
                QTest::newRow(qPrintable(QString("%1 %2 in %3 %4")
                                             .arg(tmpl->id)
                                             .arg(tmpl->caption)
                                             .arg(font.family)
                                             .arg(font.pointSize)))
                    << tmpl << QString(font.family) << font.pointSize;
        }
    }

    // At the dialog's font, and at larger system fonts, every text fits its control: labels
    // (wrapped as they wrap), the texts of buttons and boxes, and group box titles.
    void textsFit() {
        QFETCH(const DialogTemplate*, tmpl);
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        const QFont systemFont = QApplication::font();
        QFont font = systemFont;
        if (!family.isEmpty()) font.setFamily(family);
        if (pointSize) font.setPointSize(pointSize);
        QApplication::setFont(font);
        DialogWindow dialog(*tmpl, TextEncoding::Utf8);
        QApplication::setFont(systemFont);
        dialog.ensurePolished();
        const QFontMetrics metrics(dialog.font());
        QStringList clipped;
        for (std::size_t i = 0; i < tmpl->items.size(); ++i) {
            const DialogItem& item = tmpl->items[i];
            QWidget* w = dialog.ItemWidget(i);
            const QString text = WithoutMnemonics(QString::fromUtf8(item.text));
            if (text.isEmpty()) continue;
            int need = 0, room = w->width();
            switch (item.kind) {
                case K::Label: {
                    const QRect used =
                        metrics.boundingRect(QRect(0, 0, w->width(), 10000), Qt::TextWordWrap, text);
                    // Whole lines, without the leading after the last (the bounding box of a
                    // line can come out a pixel higher than the line).
                    const int lines = qRound(double(used.height()) / metrics.lineSpacing());
                    if (lines * metrics.lineSpacing() - metrics.leading() > w->height())
                        clipped << QString("\"%1\" needs %2 px high, has %3")
                                       .arg(text)
                                       .arg(used.height())
                                       .arg(w->height());
                    need = used.width();
                    break;
                }
                case K::GroupBox:
                    need = metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth();
                    break;
                case K::CheckBox:
                case K::RadioButton: {
                    const bool radio = item.kind == K::RadioButton;
                    QStyle* style = w->style();
                    need = style->pixelMetric(
                               radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                               nullptr, w) +
                           style->pixelMetric(
                               radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                               nullptr, w) +
                           metrics.horizontalAdvance(text);
                    break;
                }
                case K::DefPushButton:
                case K::PushButton:
                    need = metrics.horizontalAdvance(text) + 6;
                    break;
                default:
                    continue;
            }
            if (need > room)
                clipped << QString("\"%1\" needs %2 px wide, has %3").arg(text).arg(need).arg(room);
            // Inside a group box the text ends clear of its frame.
            const int textRight =
                w->x() + ((item.kind == K::Label && (item.flags & (kRight | kCenter))) ? room : need);
            for (std::size_t b = 0; b < tmpl->items.size(); ++b) {
                const QRect box = dialog.ItemWidget(b)->geometry();
                if (b == i || tmpl->items[b].kind != K::GroupBox || !box.contains(w->pos())) continue;
                if (textRight > box.right() - 1)
                    clipped << QString("\"%1\" reaches %2 px, the frame of \"%3\" is at %4")
                                   .arg(text)
                                   .arg(textRight)
                                   .arg(tmpl->items[b].text)
                                   .arg(box.right());
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("\n")));
    }

    void tabChain_data() { templatesBuild_data(); }

    // The focus starts on the first tab stop; Tab walks exactly the tab stops in item order and comes
    // round again, Shift+Tab walks back.
    void tabChain() {
        QFETCH(const DialogTemplate*, tmpl);
        DialogWindow dialog(*tmpl, TextEncoding::Utf8);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        std::vector<QWidget*> stops;
        for (std::size_t i = 0; i < tmpl->items.size(); ++i)
            if (IsTabStop(tmpl->items[i])) stops.push_back(dialog.ItemWidget(i));
        QVERIFY(!stops.empty());
        QCOMPARE(QApplication::focusWidget(), stops[0]);
        for (std::size_t n = 1; n <= stops.size(); ++n) {
            Press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), stops[n % stops.size()]);
        }
        for (std::size_t n = stops.size(); n-- > 0;) {
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), stops[n]);
        }
    }

    void radioGroupsFollowTheMemoryControls_data() { templatesBuild_data(); }

    // Clicking radio buttons and check boxes does to the window what it does to memory controls of the
    // same template: every group reads the same after every click, and SetRadio shows the same.
    void radioGroupsFollowTheMemoryControls() {
        QFETCH(const DialogTemplate*, tmpl);
        DialogWindow dialog(*tmpl, TextEncoding::Utf8);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        MemoryDialogControls memory(*tmpl);
        std::vector<int> radios, checks;
        for (const DialogItem& item : tmpl->items) {
            if (item.kind == K::RadioButton) radios.push_back(item.id);
            if (item.kind == K::CheckBox) checks.push_back(item.id);
        }
        const auto same = [&](const QString& after) {
            for (int id : radios) {
                if (dialog.GetRadio(id) != memory.GetRadio(id) || dialog.GetCheck(id) != memory.GetCheck(id))
                    return QString("after %1: radio %2 reads %3, memory %4")
                        .arg(after)
                        .arg(id)
                        .arg(dialog.GetRadio(id))
                        .arg(memory.GetRadio(id));
            }
            for (int id : checks)
                if (dialog.GetCheck(id) != memory.GetCheck(id))
                    return QString("after %1: check %2").arg(after).arg(id);
            return QString();
        };
        for (int round = 0; round < 2; ++round)
            for (int id : radios) {
                auto* button = Widget<QAbstractButton>(dialog, id);
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                memory.Click(id);
                const QString wrong = same(QString("click %1").arg(id));
                QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            }
        for (int id : checks) {
            for (int twice = 0; twice < 2; ++twice) {
                QTest::mouseClick(Widget<QCheckBox>(dialog, id), Qt::LeftButton);
                memory.Click(id);
                QCOMPARE(dialog.GetCheck(id), memory.GetCheck(id));
            }
        }
        for (int id : radios)
            for (int index : {-1, 0, 1, 5}) {
                dialog.SetRadio(id, index);
                memory.SetRadio(id, index);
                const QString wrong = same(QString("SetRadio(%1, %2)").arg(id).arg(index));
                QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            }
    }

    // The sample's two groups, by hand: exclusive within, independent of each other, -1 shows none.
    void radioGroupsAreExclusiveAndIndependent() {
        DialogWindow dialog(kSample, TextEncoding::Utf8);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.GetRadio(1010), -1);
        QCOMPARE(dialog.GetRadio(1020), -1);
        dialog.SetRadio(1010, 2);
        QVERIFY(Widget<QRadioButton>(dialog, 1012)->isChecked());
        QCOMPARE(dialog.GetRadio(1020), -1);
        QTest::mouseClick(Widget<QRadioButton>(dialog, 1021), Qt::LeftButton);
        QCOMPARE(dialog.GetRadio(1020), 1);
        QCOMPARE(dialog.GetRadio(1010), 2);
        QTest::mouseClick(Widget<QRadioButton>(dialog, 1011), Qt::LeftButton);
        QCOMPARE(dialog.GetRadio(1010), 1);
        QVERIFY(!Widget<QRadioButton>(dialog, 1012)->isChecked());
        // A click on the chosen button keeps it chosen.
        QTest::mouseClick(Widget<QRadioButton>(dialog, 1011), Qt::LeftButton);
        QCOMPARE(dialog.GetRadio(1010), 1);
        dialog.SetRadio(1010, -1);
        for (int id : {1010, 1011, 1012}) QVERIFY(!Widget<QRadioButton>(dialog, id)->isChecked());
        QCOMPARE(dialog.GetRadio(1020), 1);
        // The later buttons are no tab stops, but a click still gives the focus.
        QCOMPARE(Widget<QRadioButton>(dialog, 1011)->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(Widget<QRadioButton>(dialog, 1010)->focusPolicy(), Qt::StrongFocus);
    }

    // Arrow keys move the focus within a group and choose the button they reach, round the ends; the
    // other group and a lone check box stay as they were.
    void arrowKeysMoveWithinTheGroup() {
        DialogWindow dialog(kSample, TextEncoding::Utf8);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.SetRadio(1020, 0);
        Press(Qt::Key_Tab);  // from the name to the first alignment button
        QCOMPARE(QApplication::focusWidget(), dialog.Control(1010));
        QCOMPARE(dialog.GetRadio(1010), -1);  // reaching a group with Tab chooses nothing
        const struct {
            Qt::Key key;
            int focus, chosen;
        } steps[] = {{Qt::Key_Down, 1011, 1},
                     {Qt::Key_Right, 1012, 2},
                     {Qt::Key_Down, 1010, 0},
                     {Qt::Key_Up, 1012, 2},
                     {Qt::Key_Left, 1011, 1}};
        for (const auto& step : steps) {
            Press(step.key);
            QCOMPARE(QApplication::focusWidget(), dialog.Control(step.focus));
            QCOMPARE(dialog.GetRadio(1010), step.chosen);
            QCOMPARE(dialog.GetRadio(1020), 0);
        }
        dialog.Control(1030)->setFocus();
        Press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), dialog.Control(1030));
        QCOMPARE(dialog.GetCheck(1030), 0);
    }

    void enterAndEscape_data() {
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Enter in an edit") << 1001 << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter in an edit") << 1002 << int(Qt::Key_Enter) << true;
        QTest::newRow("Enter on a check box") << 1030 << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on a radio button") << 1010 << int(Qt::Key_Return) << true;
        QTest::newRow("Enter in the multi-line edit") << 1040 << int(Qt::Key_Return) << true;
        QTest::newRow("Escape in an edit") << 1001 << int(Qt::Key_Escape) << false;
        QTest::newRow("Escape in the multi-line edit") << 1040 << int(Qt::Key_Escape) << false;
        QTest::newRow("Escape on OK") << kIdOk << int(Qt::Key_Escape) << false;
        // A push button with the focus takes Enter itself, as in any dialog of the desktop.
        QTest::newRow("Enter on Cancel") << kIdCancel << int(Qt::Key_Return) << false;
    }
    void enterAndEscape() {
        QFETCH(int, focus);
        QFETCH(int, key);
        QFETCH(bool, accepted);
        DialogWindow dialog(kSample, TextEncoding::Utf8);
        int okPresses = 0;
        dialog.SetOkHandler([&] { return ++okPresses > 0; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.Control(focus)->setFocus();
        Press(Qt::Key(key));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(okPresses, accepted ? 1 : 0);
    }

    // OK stays open while its handler says so; the close box cancels without asking it.
    void okHandlerDecidesAndTheCloseBoxCancels() {
        DialogWindow dialog(kSample, TextEncoding::Utf8);
        bool mayClose = false;
        int asked = 0;
        dialog.SetOkHandler([&] { return ++asked, mayClose; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Widget<QPushButton>(dialog, kIdOk)->click();
        QVERIFY(dialog.isVisible());
        mayClose = true;
        Widget<QPushButton>(dialog, kIdOk)->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(asked, 2);

        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.close();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(asked, 2);
    }

    // Ctrl+Enter breaks the line; line breaks read as "\r\n" and show back the same.
    void multiLineEditBreaksLinesWithCtrlEnter() {
        DialogWindow dialog(kSample, TextEncoding::Utf8);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.Control(1040)->setFocus();
        Type("ab");
        Press(Qt::Key_Return, Qt::ControlModifier);
        Type("cd");
        Press(Qt::Key_Enter, Qt::ControlModifier);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.GetText(1040), std::string("ab\r\ncd\r\n"));
        dialog.SetText(1040, "one\r\ntwo\r\n\r\nthree");
        QCOMPARE(dialog.GetText(1040), std::string("one\r\ntwo\r\n\r\nthree"));
        QCOMPARE(Widget<QPlainTextEdit>(dialog, 1040)->blockCount(), 4);
        // Tab leaves the edit instead of typing a tab.
        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.Control(kIdOk));
        QCOMPARE(dialog.GetText(1040), std::string("one\r\ntwo\r\n\r\nthree"));
    }

    void encodings_data() {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("bytes");
        const int utf8 = int(TextEncoding::Utf8), latin1 = int(TextEncoding::Latin1);
        const QString mixed = QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80!");
        QTest::newRow("UTF-8") << utf8 << mixed << QByteArray("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80!");
        // A character reference for each character Latin-1 lacks, also for one outside the basic
        // plane: the text goes into the page, where a browser shows the character itself.
        QTest::newRow("Latin-1") << latin1 << mixed << QByteArray("caf\xE9 &#8364; &#128512;!");
        QTest::newRow("Latin-1 top half")
            << latin1 << QString::fromUtf8("\xC2\xA0\xC3\xBF") << QByteArray("\xA0\xFF");
        QTest::newRow("plain ASCII") << latin1 << QString("<a href=\" x \">")
                                     << QByteArray("<a href=\" x \">");
    }
    // Typed text becomes bytes in the document's encoding, and bytes show as the characters they are.
    void encodings() {
        QFETCH(int, encoding);
        QFETCH(QString, typed);
        QFETCH(QByteArray, bytes);
        DialogWindow dialog(kSample, TextEncoding(encoding));
        Widget<QLineEdit>(dialog, 1001)->setText(typed);
        QCOMPARE(QByteArray::fromStdString(dialog.GetText(1001)), bytes);
        dialog.SetText(1040, bytes.toStdString());
        QCOMPARE(QByteArray::fromStdString(dialog.GetText(1040)), bytes);
        if (!bytes.contains("&#"))
            QCOMPARE(Widget<QPlainTextEdit>(dialog, 1040)->document()->toRawText(), typed);
    }

    // A control number the template lacks, or of another kind, is a programming error.
    void wrongControlsThrow() {
        DialogWindow dialog(kSample, TextEncoding::Utf8);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, dialog.GetText(4711));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, dialog.SetText(1030, "x"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, dialog.GetCheck(1001));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, dialog.GetRadio(1030));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, dialog.SetRadio(kIdOk, 0));
    }

    // Labels show "&&" as "&"; a mnemonic hands the focus to the control after the label.
    void labelMnemonics() {
        DialogWindow dialog(kSample, TextEncoding::Utf8);
        auto* name = qobject_cast<QLabel*>(dialog.ItemWidget(0));
        QCOMPARE(name->buddy(), dialog.Control(1001));
        QCOMPARE(static_cast<GroupFrame*>(dialog.ItemWidget(2))->Title(), QString("Size && Place"));
        QCOMPARE(WithoutMnemonics("Size && Place"), QString("Size & Place"));
        QCOMPARE(WithoutMnemonics("&Name:"), QString("Name:"));
        QVERIFY(!HasMnemonic("Size && Place"));
        QVERIFY(HasMnemonic("&Name:"));
    }

    // The window sits centred over its owner.
    void centredOverTheOwner() {
        QWidget owner;
        owner.setGeometry(100, 80, 900, 700);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        DialogWindow dialog(kSample, TextEncoding::Utf8, &owner);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    // Everything the runner does between showing the fields and closing: the fields as pre-set,
    // refusal with the validation message and the focus back on the refused text, a failed build with
    // its own message, and the result after the corrected OK.
    void runnerRefusesFailsThenCloses() {
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        QtDialogRunner runner(
            &owner, [] { return TextEncoding::Utf8; }, SampleOrProgram);
        SampleDlg dlg;
        dlg.m_strName = "abc";
        dlg.m_nWidth = 7;
        dlg.m_nAlign = 1;
        SeenBox refused, failed;
        QPointer<DialogWindow> window;
        QWidget* shown = nullptr;
        ModalSteps steps({
            [&](QWidget* w) {
                window = AsDialog(w);
                shown = w;
                QVERIFY(window);
                QCOMPARE(window->parentWidget(), &owner);
                QVERIFY(window->isModal());
                // Shown as pre-set, the focus on the first tab stop with its text selected.
                QCOMPARE(Widget<QLineEdit>(*window, 1001)->text(), QString("abc"));
                QCOMPARE(Widget<QLineEdit>(*window, 1002)->text(), QString("7"));
                QCOMPARE(window->GetRadio(1010), 1);
                QCOMPARE(QApplication::focusWidget(), window->Control(1001));
                QCOMPARE(Widget<QLineEdit>(*window, 1001)->selectedText(), QString("abc"));
                Type("fail");
                window->Control(1002)->setFocus();
                Widget<QLineEdit>(*window, 1002)->selectAll();
                Type("1025");
                Widget<QPushButton>(*window, kIdOk)->click();
            },
            ReadAndCloseBox(refused),
            [&](QWidget* w) {
                QCOMPARE(w, window.data());
                QCOMPARE(QApplication::focusWidget(), window->Control(1002));
                QCOMPARE(Widget<QLineEdit>(*window, 1002)->selectedText(), QString("1025"));
                QCOMPARE(Widget<QLineEdit>(*window, 1001)->text(), QString("fail"));
                Type("1024");  // replaces the selected text
                Press(Qt::Key_Return);
            },
            ReadAndCloseBox(failed),
            [&](QWidget* w) {
                QCOMPARE(w, window.data());
                QCOMPARE(Widget<QLineEdit>(*window, 1002)->text(), QString("1024"));
                QCOMPARE(Widget<QLineEdit>(*window, 1001)->text(), QString("fail"));
                QCOMPARE(window->GetRadio(1010), 1);
                window->Control(1001)->setFocus();
                Widget<QLineEdit>(*window, 1001)->selectAll();
                Type("ok");
                Press(Qt::Key_Return);
            },
        });
        QVERIFY(runner.RunModal(dlg));
        QVERIFY(steps.Done());
        QCOMPARE(steps.unexpected, 0);
        QCOMPARE(refused.text, QString::fromStdString(OutOfRangeMessage(0, 1024)));
        QCOMPARE(refused.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(refused.parent, shown);
        QCOMPARE(failed.parent, shown);
        QCOMPARE(refused.caption, QString("Orvane"));
        QCOMPARE(failed.text, QString("The name may not be fail!"));
        QCOMPARE(failed.icon, QMessageBox::NoIcon);
        QCOMPARE(failed.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(failed.caption, QString("Orvane"));
        QCOMPARE(dlg.m_strTag, std::string("ok|1024|1|0|"));
        QVERIFY(!window);  // the window lived only as long as the run
    }

    void cancelInsertsNothing_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel button") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close box") << 2;
    }
    void cancelInsertsNothing() {
        QFETCH(int, how);
        QtDialogRunner runner(nullptr, [] { return TextEncoding::Utf8; });
        CBaseUrlDlg dlg;
        dlg.m_strUrl = "kept";
        ModalSteps steps({[how](QWidget* w) {
            auto* window = AsDialog(w);
            Type("typed");
            if (how == 0) Widget<QPushButton>(*window, kIdCancel)->click();
            if (how == 1) Press(Qt::Key_Escape);
            if (how == 2) window->close();
        }});
        QVERIFY(!runner.RunModal(dlg));
        QVERIFY(steps.Done());
        QVERIFY(dlg.m_strTag.empty());
    }

    void realDialogs_data() {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QByteArray>("tag");
        QTest::newRow("UTF-8") << int(TextEncoding::Utf8)
                               << QByteArray("<BASE HREF=\"http://h\xC3\xA9/ \">\r\n");
        QTest::newRow("Latin-1") << int(TextEncoding::Latin1)
                                 << QByteArray("<BASE HREF=\"http://h\xE9/ \">\r\n");
    }
    // Base URL as the program runs it: the empty URL fails with the dialog's message in a box with no
    // icon and only OK, the dialog stays; then the typed URL closes it, in the document's encoding.
    void realDialogs() {
        QFETCH(int, encoding);
        QFETCH(QByteArray, tag);
        QtDialogRunner runner(nullptr, [encoding] { return TextEncoding(encoding); });
        CBaseUrlDlg dlg;
        SeenBox failed;
        QPointer<DialogWindow> window;
        ModalSteps steps({
            [&](QWidget* w) {
                window = AsDialog(w);
                QCOMPARE(window->windowTitle(), QString("Base URL"));
                Press(Qt::Key_Return);
            },
            ReadAndCloseBox(failed),
            [&](QWidget* w) {
                QCOMPARE(w, window.data());
                Type(QString::fromUtf8("http://h\xC3\xA9/ "));
                Press(Qt::Key_Return);
            },
        });
        QVERIFY(runner.RunModal(dlg));
        QVERIFY(steps.Done());
        QCOMPARE(failed.text, QString("You must supply the URL!"));
        QCOMPARE(failed.icon, QMessageBox::NoIcon);
        QCOMPARE(failed.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(QByteArray::fromStdString(dlg.m_strTag), tag);
    }

    // Body: a left margin of 1025 is refused with the range message and the focus goes back to it;
    // 1024 is taken.
    void bodyRefusesAMarginOf1025() {
        QtDialogRunner runner(nullptr, [] { return TextEncoding::Utf8; });
        CBodyDlg dlg;
        SeenBox refused;
        QPointer<DialogWindow> window;
        ModalSteps steps({
            [&](QWidget* w) {
                window = AsDialog(w);
                Widget<QLineEdit>(*window, CBodyDlg::kLeftMargin)->setText("1025");
                Press(Qt::Key_Return);
            },
            ReadAndCloseBox(refused),
            [&](QWidget*) {
                QCOMPARE(QApplication::focusWidget(), window->Control(CBodyDlg::kLeftMargin));
                QCOMPARE(Widget<QLineEdit>(*window, CBodyDlg::kLeftMargin)->selectedText(), QString("1025"));
                Type("1024");
                Press(Qt::Key_Return);
            },
        });
        QVERIFY(runner.RunModal(dlg));
        QVERIFY(steps.Done());
        QCOMPARE(steps.unexpected, 0);
        QCOMPARE(refused.text, QString::fromStdString(OutOfRangeMessage(0, 1024)));
        QCOMPARE(dlg.m_nLeftMargin, std::uint16_t(1024));
        QVERIFY(QByteArray::fromStdString(dlg.m_strTag).contains("LEFTMARGIN=1024"));
    }

    // Message Digest: Ctrl+Enter breaks the line inside the digest, Enter presses OK.
    void digestWithALineBreak() {
        QtDialogRunner runner(nullptr, [] { return TextEncoding::Utf8; });
        CDigestDlg dlg;
        ModalSteps steps({[&](QWidget* w) {
            QTest::mouseClick(AsDialog(w)->Control(CDigestDlg::kDigest), Qt::LeftButton);
            Type("ab");
            Press(Qt::Key_Return, Qt::ControlModifier);
            Type("cd");
            Press(Qt::Key_Return);
        }});
        QVERIFY(runner.RunModal(dlg));
        QVERIFY(steps.Done());
        QCOMPARE(dlg.m_strDigest, std::string("ab\r\ncd"));
        QCOMPARE(dlg.m_strTag, std::string(" MD=\"ab\r\ncd\""));
    }

    // The dialog colours: grey behind black text, white edit fields, in dialogs and message boxes.
    void dialogColours() {
        DialogWindow dialog(kSample, TextEncoding::Utf8);
        QMessageBox box(QMessageBox::NoIcon, "Orvane", "text", QMessageBox::Ok);
        for (QWidget* w : {static_cast<QWidget*>(&dialog), static_cast<QWidget*>(&box)}) {
            w->ensurePolished();
            QCOMPARE(w->palette().color(QPalette::Window), QColor(192, 192, 192));
            QCOMPARE(w->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        }
        QCOMPARE(dialog.Control(1001)->palette().color(QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(dialog.Control(1001)->palette().color(QPalette::Text), QColor(0, 0, 0));
        QCOMPARE(dialog.Control(1030)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }
};

QTEST_MAIN(QtDialogRunnerTest)
#include "QtDialogRunnerTest.moc"
