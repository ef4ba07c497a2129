// PC text mode's glyph tables against the VGA's fonts as the toolkit draws
// them: each glyph's outline, as the toolkit reads it from the font file,
// filled by its own painter without smoothing, so that neither FreeType's
// rasteriser nor the build's maker of the tables stands in between. And the
// whole-screen window's picture in that look against the toolkit-free one.

#include "document/code_page_437.h"
#include "support/every_code_screen.h"
#include "text_mode/glyph_table.h"
#include "text_mode/screen_pixels.h"
#include "window/pictures/screen_picture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>

using namespace tilvern;

namespace {

// The character's outline from the font file at 16 pixels, filled in a
// cell of the width with its baseline at the font's ascent.
QImage drawn_from_the_outline(const QRawFont& font, int width, std::uint8_t code) {
    QImage glyph(width, glyph_height, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    const char32_t character = code_page_437_character(code);
    const QList<quint32> indexes = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
    if (indexes.size() != 1 || indexes.front() == 0) {
        return {};
    }
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(0, font.ascent());
    painter.fillPath(font.pathForGlyph(indexes.front()), Qt::white);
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

QString drawn(const GlyphRows& glyph, int width) {
    QString text;
    for (int y = 0; y < glyph_height; ++y) {
        for (int x = 0; x < width; ++x) {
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
    void the_tables_are_the_vga_fonts_outlines_data() {
        QTest::addColumn<QString>("font_file");
        QTest::addColumn<int>("width");
        QTest::addRow("eight pixels") << QStringLiteral(TILVERN_VGA8_FONT) << glyph_width;
        QTest::addRow("nine pixels") << QStringLiteral(TILVERN_VGA9_FONT) << nine_pixel_glyph_width;
    }
    void the_tables_are_the_vga_fonts_outlines() {
        QFETCH(QString, font_file);
        QFETCH(int, width);
        const QRawFont font(font_file, glyph_height, QFont::PreferNoHinting);
        QVERIFY2(font.isValid(), qPrintable(font_file + QStringLiteral(" cannot be read")));
        QCOMPARE(qRound(font.ascent() + font.descent()), glyph_height);
        const CellWidth cells =
            width == nine_pixel_glyph_width ? CellWidth::nine_pixels : CellWidth::eight_pixels;
        for (int code = 0; code < 256; ++code) {
            const auto byte = static_cast<std::uint8_t>(code);
            const QImage outline = drawn_from_the_outline(font, width, byte);
            QVERIFY2(!outline.isNull(),
                     qPrintable(QStringLiteral("no glyph for code %1").arg(code)));
            if (drawn(code_page_437_glyph(byte, cells), width) != drawn(outline)) {
                QFAIL(qPrintable(
                    QStringLiteral("code %1 is\n%2in the table but\n%3in the font")
                        .arg(code)
                        .arg(drawn(code_page_437_glyph(byte, cells), width), drawn(outline))));
            }
        }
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
