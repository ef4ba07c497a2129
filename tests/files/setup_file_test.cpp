// The setup file on disk: its first line, what counts as no setup file, and
// the bytes a write leaves.

#include "files/setup_file.h"

#include <optional>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tilvern;

namespace {

QByteArray read_all(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The setup file's functions, with the byte arrays of the tests' paths.
QByteArray setup_path_in(const QByteArray& folder) {
    return QByteArray::fromStdString(setup_file_path(folder.toStdString()));
}

std::optional<QByteArray> read_setup(const QByteArray& path) {
    const std::optional<std::string> line = read_setup_file(path.toStdString());
    return line ? std::optional<QByteArray>(QByteArray::fromStdString(*line)) : std::nullopt;
}

bool write_setup(const QByteArray& path, const QByteArray& line) {
    return write_setup_file(path.toStdString(), line.toStdString());
}

QByteArray setup_file_in(const QTemporaryDir& folder) {
    return setup_path_in(QFile::encodeName(folder.path()));
}

// The bytes this process has read from files so far, as the system counts
// them (its own reads of the count included); nothing where it keeps none.
std::optional<qint64> bytes_read_so_far() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:")) {
            return line.mid(6).trimmed().toLongLong();
        }
    }
    return std::nullopt;
}

} // namespace

class SetupFileTest : public QObject {
    Q_OBJECT

  private slots:
    void lives_beside_the_program() {
        QCOMPARE(setup_file_path("/opt/tilvern"), "/opt/tilvern/tilvstup.txt");
        QCOMPARE(fallback_file_box_path("/opt/tilvern"), "/opt/tilvern/");
    }

    void first_line_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("has_line");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty file: no line") << QByteArray() << false << QByteArray();
        QTest::newRow("CR LF only") << QByteArray("\r\n") << true << QByteArray();
        QTest::newRow("line and CR LF") << QByteArray("path\r\n") << true << QByteArray("path");
        QTest::newRow("no CR") << QByteArray("path") << true << QByteArray("path");
        QTest::newRow("LF alone is part of it") << QByteArray("a\nb") << true << QByteArray("a\nb");
        QTest::newRow("second line ignored") << QByteArray("a\r\nb\r\n") << true << QByteArray("a");
        QTest::newRow("NUL kept") << QByteArray("a\0b\r", 4) << true << QByteArray("a\0b", 3);
    }
    void first_line() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, has_line);
        QFETCH(QByteArray, line);
        const auto result = tilvern::first_line(std::string_view(bytes.constData(), bytes.size()));
        QCOMPARE(result.has_value(), has_line);
        if (has_line) {
            QCOMPARE(QByteArray::fromStdString(*result), line);
        }
    }

    void write_replaces_the_content_with_one_line() {
        QTemporaryDir folder;
        const QByteArray path = setup_file_in(folder);
        QFile old(QFile::decodeName(path));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("a much longer old first line\r\nand a second\r\n");
        old.close();
        QVERIFY(write_setup(path, "short"));
        QCOMPARE(read_all(path), QByteArray("short\r\n"));
    }

    void a_written_line_reads_back_byte_for_byte_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("UTF-8") << QString::fromUtf8("/home/jörg/Спасибо/画面.bin").toUtf8();
        QTest::newRow("Latin-1, not UTF-8") << QByteArray("/home/j\xf6rg/caf\xe9.bin");
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbfscreen.bin");
    }
    void a_written_line_reads_back_byte_for_byte() {
        QFETCH(QByteArray, line);
        QTemporaryDir folder;
        const QByteArray path = setup_file_in(folder);
        QVERIFY(write_setup(path, line));
        QCOMPARE(read_all(path), line + "\r\n");
        QCOMPARE(read_setup(path), std::optional<QByteArray>(line));
    }

    void a_folder_whose_name_is_not_utf8_holds_its_setup_file() {
        QTemporaryDir temporary;
        const QByteArray folder = QFile::encodeName(temporary.path()) + "/caf\xe9";
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        QVERIFY(write_setup(setup_path_in(folder), "screen.bin"));
        QCOMPARE(read_setup(setup_path_in(folder)), std::optional<QByteArray>("screen.bin"));
    }

    void nothing_to_read_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty") << "empty";
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "fifo";
    }
    void nothing_to_read() {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QByteArray path = setup_file_in(folder);
        if (kind == QLatin1String("empty")) {
            QFile file(QFile::decodeName(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("tilvstup.txt")));
        } else if (kind == QLatin1String("fifo")) {
            // A pipe nobody writes to would stall a reader for ever.
            QCOMPARE(mkfifo(path.constData(), 0600), 0);
        }
        QCOMPARE(read_setup(path), std::nullopt);
    }

    void a_long_file_is_read_only_up_to_its_first_cr() {
        QTemporaryDir folder;
        const QByteArray path = setup_file_in(folder);
        QFile file(QFile::decodeName(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("first\r");
        file.write(QByteArray(1 << 20, 'x'));
        file.close();
        QCOMPARE(read_setup(path), std::optional<QByteArray>("first"));
    }

    void a_line_without_cr_is_read_only_as_far_as_the_box_holds() {
        QTemporaryDir folder;
        const QByteArray path = setup_file_in(folder);
        QFile file(QFile::decodeName(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(static_cast<qsizetype>(longest_first_line) + (1 << 20), 'x'));
        file.close();
        const auto line = read_setup(path);
        QVERIFY(line.has_value());
        QCOMPARE(line->size(), static_cast<qsizetype>(longest_first_line));
    }

    // However large the file, reading stops at the first CR or at what the
    // file box can hold. Past its start the file is a hole, so it costs no
    // disk however large it is; the bound is what the system counts as read.
    void reading_stops_where_nothing_more_can_matter_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<qint64>("most_read");
        QTest::addColumn<qsizetype>("line_size");
        constexpr qint64 slack = 64 * 1024;
        QTest::newRow("a CR at the start") << QByteArray("first\r") << slack << qsizetype(5);
        QTest::newRow("no CR at all")
            << QByteArray("first") << static_cast<qint64>(longest_first_line) + slack
            << static_cast<qsizetype>(longest_first_line);
    }
    void reading_stops_where_nothing_more_can_matter() {
        QFETCH(QByteArray, start);
        QFETCH(qint64, most_read);
        QFETCH(qsizetype, line_size);
        QTemporaryDir folder;
        const QByteArray path = setup_file_in(folder);
        QFile file(QFile::decodeName(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(start), start.size());
        QVERIFY(file.resize(qint64{1} << 30));
        file.close();

        const std::optional<qint64> before = bytes_read_so_far();
        if (!before) {
            QSKIP("the system keeps no count of the bytes read");
        }
        const auto line = read_setup(path);
        const qint64 read = *bytes_read_so_far() - *before;
        QVERIFY(line.has_value());
        QCOMPARE(line->size(), line_size);
        QVERIFY(line->startsWith(start.left(5)));
        QVERIFY2(read <= most_read, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
    }

    void write_to_a_folder_fails() {
        QTemporaryDir folder;
        const QByteArray path = setup_file_in(folder);
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("tilvstup.txt")));
        QVERIFY(!write_setup(path, "x"));
    }
};

QTEST_MAIN(SetupFileTest)
#include "setup_file_test.moc"
