// The path in the file box: what it shows, and the bytes it names before and
// after the user changes it.

#include "window/controls/path_text.h"

#include <QFile>
#include <QTest>

using namespace tilvern;

class PathTextTest : public QObject {
    Q_OBJECT

  private slots:
    void shows_its_bytes_decoded_as_a_file_name_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("screens/end.bin")
                               << QStringLiteral("screens/end.bin");
        QTest::newRow("UTF-8") << QString::fromUtf8("/tmp/ñandú/€.bin").toUtf8()
                               << QString::fromUtf8("/tmp/ñandú/€.bin");
        QTest::newRow("Latin-1") << QByteArray("caf\xe9.bin") << QString::fromUtf8("caf\uFFFD.bin");
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void shows_its_bytes_decoded_as_a_file_name() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(PathText(bytes).text(), text);
    }

    void names_its_own_bytes_until_the_text_changes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown"); // null: the path's own text
        QTest::addColumn<QByteArray>("named");
        const QByteArray latin1("/home/j\xf6rg/caf\xe9.bin");
        const QByteArray marked("\xef\xbb\xbfscreen.bin");
        QTest::newRow("UTF-8, unchanged")
            << QByteArray("end.bin") << QString() << QByteArray("end.bin");
        QTest::newRow("Latin-1, unchanged") << latin1 << QString() << latin1;
        QTest::newRow("byte-order mark, unchanged") << marked << QString() << marked;
        QTest::newRow("Latin-1, retyped") << latin1 << QString::fromUtf8("/home/jörg/café.bin")
                                          << QString::fromUtf8("/home/jörg/café.bin").toUtf8();
        QTest::newRow("Latin-1, cut short") << latin1 << QString::fromUtf8("/home/j\uFFFDrg")
                                            << QByteArray("/home/j\xef\xbf\xbdrg");
        QTest::newRow("emptied") << latin1 << QStringLiteral("") << QByteArray();
    }
    void names_its_own_bytes_until_the_text_changes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(QByteArray, named);
        const PathText path(bytes);
        QCOMPARE(path.bytes_of(shown.isNull() ? path.text() : shown), named);
    }
};

QTEST_GUILESS_MAIN(PathTextTest)
#include "path_text_test.moc"
