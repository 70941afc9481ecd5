// The About box and the start-up credits box as a user meets them: caption or none, the texts and
// where they stand, the icon, the size in dialog units of the box's font, the focus on OK, the keys
// and the button that close them, and the place over the owner.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/qt/AboutDlg.h"
#include "app/qt/BoxTemplate.h"
#include "app/qt/CreditsDlg.h"
#include "dialogs/qt/DialogUnits.h"
#include "dialogs/qt/DialogWidgets.h"
#include "framework/qt/DialogColours.h"
#include "resources/Strings.h"
#include "tests/app/AppFixture.h"
#include "tests/support/qt/DialogBaseUnits.h"

using namespace orvane;
using orvane::test::DialogBaseUnits;
using orvane::test::ModalDriver;

namespace {

using MakeBox = std::function<std::unique_ptr<DialogWindow>(QWidget* owner)>;

const MakeBox kAbout = [](QWidget* owner) { return std::make_unique<CAboutDlg>(owner); };
const MakeBox kCredits = [](QWidget* owner) { return std::make_unique<CCreditsDlg>(owner); };
// A box whose template is missing from the table it is looked up in: the fault is reported, and a
// plain box with OK stands in for it.
const MakeBox kMissingTemplate = [](QWidget* owner) {
    QTest::ignoreMessage(QtCriticalMsg, "dialog template 100 is missing");
    const DialogTemplate& tmpl = BoxTemplate(100, [](int) -> const DialogTemplate* { return nullptr; });
    return std::make_unique<DialogWindow>(tmpl, TextEncoding::Utf8, owner);
};

// The box's widgets of one kind, top to bottom.
template <class T>
QList<T*> TopToBottom(const QWidget& box) {
    QList<T*> found;
    for (QWidget* child : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* widget = dynamic_cast<T*>(child)) found.push_back(widget);
    std::stable_sort(found.begin(), found.end(), [](T* a, T* b) { return a->y() < b->y(); });
    return found;
}

QStringList Texts(const QList<QLabel*>& labels) {
    QStringList texts;
    for (const QLabel* label : labels) texts << label->text();
    return texts;
}

QPushButton* OkButton(const DialogWindow& box) {
    return qobject_cast<QPushButton*>(box.Control(kIdOk));
}

QString Copyright() {
    return QString::fromUtf8(FindString(IDS_IDLEMESSAGE));
}

}  // namespace

Q_DECLARE_METATYPE(MakeBox)

class InfoBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SetDialogColours();
        m_owner.setWindowTitle("Owner");
        m_owner.setGeometry(120, 90, 900, 640);
        m_owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_owner));
    }
    void cleanup() {
        while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    }

    void bothBoxes_data() {
        QTest::addColumn<MakeBox>("make");
        QTest::addColumn<QString>("className");
        QTest::newRow("about") << kAbout << "CAboutDlg";
        QTest::newRow("credits") << kCredits << "CCreditsDlg";
    }

    // The About box has its caption with the system menu and the close box; the credits box has no
    // caption, and nothing asks the window manager for a title bar or its buttons.
    void captions() {
        const auto about = kAbout(&m_owner);
        QCOMPARE(about->windowTitle(), QString("About Orvane"));
        QVERIFY(about->windowFlags().testFlag(Qt::WindowTitleHint));
        QVERIFY(about->windowFlags().testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(about->isModal());

        const auto credits = kCredits(&m_owner);
        QCOMPARE(credits->windowTitle(), QString());
        const Qt::WindowFlags flags = credits->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        for (Qt::WindowType hint :
             {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
              Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
            QVERIFY2(!flags.testFlag(hint), qPrintable(QString::number(hint, 16)));
        QVERIFY(credits->isModal());

        // With no frame from the window manager, the credits box draws its own along its edge.
        const auto edge = [](DialogWindow& box) {
            return box.grab().toImage().pixelColor(0, box.height() / 2);
        };
        QCOMPARE(edge(*credits), QColor(Qt::black));
        QVERIFY(edge(*about) != QColor(Qt::black));
    }

    // The fixed client sizes of the templates in dialog units: the About box in the dialog font, the
    // credits box in that font at 10 points instead of 8, with its units grown alike.
    void clientSizesInDialogUnits() {
        const auto about = kAbout(&m_owner);
        const auto credits = kCredits(&m_owner);
        const QFont dialogFont = QDialog().font();
        QCOMPARE(about->font(), dialogFont);
        QCOMPARE(credits->font().family(), dialogFont.family());
        QCOMPARE(credits->font().pointSizeF(), dialogFont.pointSizeF() * 10 / 8);
        QCOMPARE(about->size(), DialogBaseUnits(dialogFont).Size(218, 76));
        QCOMPARE(credits->size(), DialogBaseUnits(credits->font()).Size(182, 126));
        QVERIFY(credits->Units().BaseY() > about->Units().BaseY());
        for (const DialogWindow* box : {about.get(), credits.get()}) {
            QCOMPARE(box->minimumSize(), box->maximumSize());
            for (const QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(box->rect().contains(control->geometry()), box->metaObject()->className());
        }
    }

    // The About box: the icon and the name on the left, the build's version under the name,
    // "16-Bit Version" right-aligned at the top right, the black rule across the box below them,
    // then the copyright line and OK.
    void aboutLayout() {
        const auto box = kAbout(&m_owner);
        QList<QLabel*> labels = TopToBottom<QLabel>(*box);
        QCOMPARE(Texts(labels),
                 (QStringList{"16-Bit Version", "Orvane", "Version " ORVANE_BUILD_VERSION, Copyright()}));
        const QLabel* version = labels[0];
        const QLabel* name = labels[1];
        const QLabel* build = labels[2];
        QVERIFY(build->alignment().testFlag(Qt::AlignLeft));
        QCOMPARE(build->x(), name->x());
        QVERIFY(build->y() > name->geometry().bottom());
        labels.removeAt(2);
        const int margin = box->Units().X(10);
        QVERIFY(version->alignment().testFlag(Qt::AlignRight));
        QVERIFY(version->geometry().right() >= box->width() - margin);
        QVERIFY(version->x() > box->width() / 2);
        QVERIFY(name->alignment().testFlag(Qt::AlignLeft));
        QVERIFY(name->x() < box->width() / 2);
        QVERIFY(labels[2]->alignment().testFlag(Qt::AlignLeft));

        const QList<BlackFrame*> rules = TopToBottom<BlackFrame>(*box);
        QCOMPARE(rules.size(), 1);
        const QRect rule = rules[0]->geometry();
        QCOMPARE(rule.height(), box->Units().Y(1));
        QVERIFY(rule.left() < margin && rule.right() >= box->width() - margin);
        const QList<DialogIcon*> icons = TopToBottom<DialogIcon>(*box);
        QCOMPARE(icons.size(), 1);
        QVERIFY(icons[0]->geometry().bottom() < rule.top());
        QVERIFY(icons[0]->geometry().right() < name->x());
        QVERIFY(name->geometry().bottom() < rule.top());
        QVERIFY(build->geometry().bottom() < rule.top());
        QVERIFY(labels[2]->y() > rule.bottom());
        QVERIFY(OkButton(*box)->y() > labels[2]->geometry().bottom());
    }

    // The credits box: OK at the top right, the icon left of the black rule, and every text in one
    // column right of it, in its order, none over another, the addresses indented; the rule is as
    // high as the column and one unit wide.
    void creditsLayout() {
        const auto box = kCredits(&m_owner);
        const QList<QLabel*> labels = TopToBottom<QLabel>(*box);
        QCOMPARE(labels.size(), 7);
        const QStringList texts = Texts(labels);
        QCOMPARE(texts.mid(0, 4),
                 (QStringList{"Orvane", "HTML Editor", Copyright(), "Send comments/suggestions to:"}));
        const QRegularExpression address(R"([a-z]+@[a-z.]+\.example\b)");
        int addresses = 0;
        for (auto match = address.globalMatch(texts[4]); match.hasNext(); match.next()) ++addresses;
        QCOMPARE(addresses, 2);
        for (const QString& text : texts.mid(5)) QVERIFY(!text.isEmpty());

        const QList<BlackFrame*> rules = TopToBottom<BlackFrame>(*box);
        QCOMPARE(rules.size(), 1);
        const QRect rule = rules[0]->geometry();
        QCOMPARE(rule.width(), box->Units().X(1));
        QCOMPARE(rule.top(), labels.first()->y());
        QCOMPARE(rule.bottom(), labels.last()->geometry().bottom());

        const int column = labels[0]->x();
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const QLabel* label = labels[i];
            QVERIFY2(label->alignment().testFlag(Qt::AlignLeft), qPrintable(texts[i]));
            QVERIFY2(label->x() > rule.right(), qPrintable(texts[i]));
            QVERIFY2(label->geometry().right() < box->width(), qPrintable(texts[i]));
            if (i > 0) QVERIFY2(label->y() > labels[i - 1]->geometry().bottom(), qPrintable(texts[i]));
            if (i != 4) QCOMPARE(label->x(), column);
        }
        QVERIFY(labels[4]->x() > column);

        const QList<DialogIcon*> icons = TopToBottom<DialogIcon>(*box);
        QCOMPARE(icons.size(), 1);
        QVERIFY(icons[0]->geometry().right() < rule.left());

        const QRect ok = OkButton(*box)->geometry();
        QVERIFY(ok.top() <= labels[0]->y());
        QVERIFY(ok.right() >= box->width() - box->Units().X(10));
        QVERIFY(ok.left() > box->width() / 2);
        for (const QLabel* label : labels.mid(0, 2))
            QVERIFY2(!label->geometry().intersects(ok), qPrintable(label->text()));
    }

    void iconShown_data() { bothBoxes_data(); }

    // The program's icon is drawn, whole and 32 by 32, at the icon control.
    void iconShown() {
        QFETCH(MakeBox, make);
        const auto box = make(&m_owner);
        const QList<DialogIcon*> icons = TopToBottom<DialogIcon>(*box);
        QCOMPARE(icons.size(), 1);
        DialogIcon* icon = icons[0];
        QVERIFY(!icon->Icon().isNull());
        QVERIFY(icon->width() >= 32 && icon->height() >= 32);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QImage picture = icon->grab().toImage();
        // The icon's blue within its 32 by 32 and nowhere beside it; its dark outline down to its
        // bottom rows, so it is drawn whole and not smaller.
        const auto hasColour = [](const QImage& image, QRect area, auto fits) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (fits(image.pixelColor(x, y))) return true;
            return false;
        };
        const auto blue = [](const QColor& c) { return c.blue() > 150 && c.red() < 100; };
        const qreal ratio = picture.devicePixelRatio();
        const QRect inside(0, 0, qRound(32 * ratio), qRound(32 * ratio));
        QVERIFY(hasColour(picture, inside, blue));
        const auto dark = [](const QColor& c) { return c.lightness() < 100; };
        QVERIFY(hasColour(picture, inside.adjusted(0, inside.height() * 3 / 4, 0, 0), dark));
        if (picture.width() > inside.width() + 1) {
            const QRect beside(inside.right() + 1, 0, picture.width() - inside.width() - 1, picture.height());
            QVERIFY(!hasColour(picture, beside, blue));
        }
    }

    void okIsDefaultAndFocused_data() { bothBoxes_data(); }

    // OK is the default button and has the focus as the box comes up; it is the box's only stop.
    void okIsDefaultAndFocused() {
        QFETCH(MakeBox, make);
        QFETCH(QString, className);
        const auto box = make(&m_owner);
        QCOMPARE(QString(box->metaObject()->className()), className);
        QPushButton* ok = OkButton(*box);
        QVERIFY(ok);
        QCOMPARE(ok->text(), QString("OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(box->findChildren<QPushButton*>().size(), 1);
        box->show();
        QTRY_COMPARE(QApplication::activeWindow(), box.get());
        QCOMPARE(QApplication::focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ok);
    }

    void closing_data() {
        QTest::addColumn<MakeBox>("make");
        QTest::addColumn<QString>("how");
        for (const auto& [name, make] : {std::pair{"about", kAbout}, std::pair{"credits", kCredits},
                                         std::pair{"missing template", kMissingTemplate}})
            for (const char* how : {"Enter", "Escape", "OK"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(name, how))) << make << QString(how);
    }

    // Run modally, each box closes with Enter, with Escape and with a click on OK; so does the plain
    // box that stands in for a missing template.
    void closing() {
        QFETCH(MakeBox, make);
        QFETCH(QString, how);
        const auto box = make(&m_owner);
        bool wasActive = false;
        ModalDriver driver([&](QWidget* w) {
            wasActive = w == box.get() && QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
            if (how == "OK")
                QTest::mouseClick(OkButton(*box), Qt::LeftButton);
            else
                QTest::keyClick(QApplication::focusWidget(),
                                how == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
            // Should a key not close it, the test ends anyway, and fails below.
            QTimer::singleShot(2000, box.get(), [&] { box->done(-1); });
        });
        const int result = box->exec();
        QCOMPARE(driver.Seen(), 1);
        QVERIFY(wasActive);
        QCOMPARE(result, how == "Escape" ? int(QDialog::Rejected) : int(QDialog::Accepted));
        QVERIFY(!box->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void centredOverTheOwner_data() { bothBoxes_data(); }

    // Each box comes up with its middle over the middle of its owner's window.
    void centredOverTheOwner() {
        QFETCH(MakeBox, make);
        const auto box = make(&m_owner);
        QCOMPARE(box->parentWidget(), &m_owner);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QPoint offset = box->geometry().center() - m_owner.geometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
    }

private:
    QMainWindow m_owner;
};

QTEST_MAIN(InfoBoxesTest)
#include "InfoBoxesTest.moc"
