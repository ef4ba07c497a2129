// The path in the file box: what it shows, the bytes it names before and
// after the user changes it, and the one signal that tells of each change.

#include "window/controls/path_box.h"
#include "window/controls/path_text.h"

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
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
        // The byte E9 before a full stop is not valid UTF-8, so it shows as one replacement
        // character.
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
        // Decoding may drop a leading byte-order mark, so encoding the text again could lose these
        // three bytes.
        const QByteArray marked("\xef\xbb\xbfscreen.bin");
        QTest::newRow("UTF-8, unchanged")
            << QByteArray("end.bin") << QString() << QByteArray("end.bin");
        QTest::newRow("Latin-1, unchanged") << latin1 << QString() << latin1;
        QTest::newRow("byte-order mark, unchanged") << marked << QString() << marked;
        QTest::newRow("Latin-1, retyped") << latin1 << QString::fromUtf8("/home/jörg/café.bin")
                                          << QString::fromUtf8("/home/jörg/café.bin").toUtf8();
        // Once the text differs, the byte F6 does not come back: the replacement character left in
        // it is encoded as itself, EF BF BD.
        QTest::newRow("Latin-1, cut short") << latin1 << QString::fromUtf8("/home/j\uFFFDrg")
                                            << QByteArray("/home/j\xef\xbf\xbdrg");
        QTest::newRow("emptied") << latin1 << QStringLiteral("") << QByteArray();
    }
    void names_its_own_bytes_until_the_text_changes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(QByteArray, named);
        const PathText path(bytes);
        // isNull, not isEmpty, so that a text the user has emptied is still passed on as a change.
        QCOMPARE(path.bytes_of(shown.isNull() ? path.text() : shown), named);
    }

    // What is told is what path() then names: a path shown is its own
    // bytes from the first signal on, not its text encoded again.
    void each_change_of_the_path_is_told_once_with_its_bytes() {
        QLineEdit box;
        PathBox path(&box);
        QSignalSpy changes(&path, &PathBox::path_changed);
        const QByteArray latin1("/home/j\xf6rg/caf\xe9.bin");
        path.show(latin1);
        QCOMPARE(box.text(), QString::fromUtf8("/home/j\uFFFDrg/caf\uFFFD.bin"));
        QCOMPARE(path.path(), latin1);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toByteArray(), latin1);

        path.show(latin1);
        QCOMPARE(changes.count(), 1);

        // Other bytes that show as the same text change the path all the same.
        const QByteArray other("/home/j\xfcrg/caf\xe8.bin");
        path.show(other);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(1).at(0).toByteArray(), other);

        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(changes.count(), 3);
        QCOMPARE(changes.at(2).at(0).toByteArray(),
                 QString::fromUtf8("/home/j\uFFFDrg/caf\uFFFD.bi").toUtf8());
        QCOMPARE(path.path(), changes.at(2).at(0).toByteArray());
    }
};

QTEST_MAIN(PathTextTest)
#include "path_text_test.moc"
