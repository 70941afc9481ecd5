// The name the program gives Qt as its desktop file name is the application id the install rules
// use: the desktop entry installed under that name, the icon and the AppStream component id.
// (Qt passes it on as the Wayland app id, which the desktop matches to the entry.)
#include <QApplication>
#include <QFileInfo>
#include <QtTest>

#include "app/qt/QuenApp.h"

class IdentityTest : public QObject {
    Q_OBJECT

private slots:
    void desktopFileNameIsTheInstalledEntry() {
        CQuenApp::SetIdentity();
        const QString name = QGuiApplication::desktopFileName();
        QCOMPARE(name, QStringLiteral(ORVANE_APP_ID));
        const QString entry = QStringLiteral(ORVANE_PACKAGING_DIR "/") + name + ".desktop";
        QVERIFY2(QFileInfo::exists(entry), qPrintable(entry + " does not exist"));
    }
};

QTEST_MAIN(IdentityTest)
#include "IdentityTest.moc"
