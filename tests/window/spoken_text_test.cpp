// What a screen reader hears for a character: the character itself where it
// can be seen, and its code where it is a blank, a control or drawn as nothing.

#include "window/controls/spoken_text.h"

#include <QTest>

using namespace tilvern;

class SpokenTextTest : public QObject {
    Q_OBJECT

  private slots:
    void says_a_character_or_its_code_data() {
        QTest::addColumn<uint>("character");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("NUL") << 0x00u << QStringLiteral("code 0");
        QTest::newRow("last C0 control") << 0x1Fu << QStringLiteral("code 31");
        QTest::newRow("space") << 0x20u << QStringLiteral("code 32");
        QTest::newRow("exclamation mark") << 0x21u << QStringLiteral("!");
        QTest::newRow("tilde") << 0x7Eu << QStringLiteral("~");
        QTest::newRow("DEL") << 0x7Fu << QStringLiteral("code 127");
        QTest::newRow("first C1 control") << 0x80u << QStringLiteral("code 128");
        QTest::newRow("last C1 control") << 0x9Fu << QStringLiteral("code 159");
        QTest::newRow("no-break space") << 0xA0u << QStringLiteral("code 160");
        QTest::newRow("soft hyphen") << 0xADu << QStringLiteral("code 173");
        QTest::newRow("inverted exclamation mark") << 0xA1u << QStringLiteral("\u00A1");
        QTest::newRow("euro sign") << 0x20ACu << QStringLiteral("\u20AC");
        QTest::newRow("house") << 0x2302u << QStringLiteral("\u2302");
    }
    void says_a_character_or_its_code() {
        QFETCH(uint, character);
        QFETCH(QString, spoken);
        QCOMPARE(spoken_character(char32_t{character}), spoken);
    }
};

QTEST_MAIN(SpokenTextTest)
#include "spoken_text_test.moc"
