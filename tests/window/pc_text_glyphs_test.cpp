// PC text mode's glyph table against GNU Unifont as the toolkit's font
// system draws it (its TrueType form, fonts-unifont), and the whole-screen
// window's picture in that look against the toolkit-free one.

#include "document/code_page_437.h"
#include "support/every_code_screen.h"
#include "text_mode/glyph_table.h"
#include "text_mode/screen_pixels.h"
#include "window/pictures/screen_picture.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace tilvern;

namespace {

// The character drawn as an unsmoothed 16-pixel font fills a text-mode
// cell: from the top, the baseline at the font's ascent.
QImage drawn_by_the_font_system(const QFont& font, std::uint8_t code) {
    QImage glyph(glyph_width, glyph_height, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const char32_t character = code_page_437_character(code);
    painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), QString::fromUcs4(&character, 1));
    return glyph;
}

QString drawn(const QImage& glyph) {
    QString text;
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            const int alpha = qAlpha(glyph.pixel(x, y));
            text += alpha == 0     ? QLatin1Char('.')
                    : alpha == 255 ? QLatin1Char('#')
                                   : QLatin1Char('?');
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QString drawn(const GlyphRows& glyph) {
    QString text;
    for (int y = 0; y < glyph_height; ++y) {
        for (int x = 0; x < glyph_width; ++x) {
            text += is_ink(glyph, x, y) ? QLatin1Char('#') : QLatin1Char('.');
        }
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace

class PcTextGlyphsTest : public QObject {
    Q_OBJECT

  private slots:
    void the_table_is_unifont_as_the_font_system_draws_it_data() {
        QTest::addColumn<int>("code");
        for (int code = 0; code < 256; ++code) {
            QTest::addRow("code %d", code) << code;
        }
    }
    void the_table_is_unifont_as_the_font_system_draws_it() {
        QFETCH(int, code);
        QVERIFY2(QFontDatabase::hasFamily(QStringLiteral("Unifont")),
                 "the Unifont font (fonts-unifont) is not installed");
        QFont font(QStringLiteral("Unifont"));
        font.setPixelSize(16);
        font.setStyleStrategy(QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferNoHinting);
        const auto byte = static_cast<std::uint8_t>(code);
        QCOMPARE(drawn(code_page_437_glyph(byte)), drawn(drawn_by_the_font_system(font, byte)));
    }

    // Every code and every attribute, in many pairs, in both pictures.
    void the_window_draws_the_toolkit_free_picture() {
        const ScreenSnapshot screen = every_code_and_attribute();
        const Plane& chr = screen.screen_chr;
        const Plane& clr = screen.screen_clr;
        ScreenPicture window_picture(ScreenLook::pc_text, 1);
        window_picture.show(chr, clr);
        const RgbPicture pixels = draw_screen_pixels(chr, clr);
        const QImage toolkit_free(pixels.bytes.data(), pixels.width, pixels.height,
                                  3 * pixels.width, QImage::Format_RGB888);
        QCOMPARE(window_picture.image().convertToFormat(QImage::Format_RGB32),
                 toolkit_free.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(PcTextGlyphsTest)
#include "pc_text_glyphs_test.moc"
