// Every character's glyph fits its tile, centred, at single and at double
// pixel density; a glyph is rendered once; and however many looks are drawn,
// the kept tiles stay bounded and still draw right.

#include "document/attribute.h"
#include "document/windows_1252.h"
#include "window/main_window/tile_grid.h"
#include "window/pictures/fonts.h"
#include "window/pictures/glyph_cache.h"
#include "window/pictures/tile_palette.h"

#include <QImage>
#include <QTest>

using namespace tilvern;

namespace {

// The smallest rectangle holding every pixel with ink, in device pixels.
QRect ink_of(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// A tile look: its character and its two colours.
struct Look {
    char32_t character;
    QRgb foreground;
    QRgb background;
};

// The n-th of more distinct looks than a cache keeps, as a redraw of a
// colourful screen asks for them: printable characters in every colour pair.
Look distinct_look(int n) {
    constexpr int printable_count = 94;
    const int pair = n / printable_count;
    return {char32_t(33 + n % printable_count), tile_palette_rgb(pair % colour_count),
            tile_palette_rgb(pair / colour_count % colour_count)};
}

QImage tile_image(GlyphCache& glyphs, const Look& look) {
    return glyphs.tile(look.character, look.foreground, look.background, 1).toImage();
}

// The look as a cache that has never been full draws it.
QImage fresh_tile_image(const Look& look) {
    GlyphCache fresh(tile_font(), QSize(tile_width, tile_height));
    return tile_image(fresh, look);
}

} // namespace

class GlyphCacheTest : public QObject {
    Q_OBJECT

  private slots:
    void glyphs_fit_their_tile_centred_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("96 dpi") << qreal(1);
        QTest::newRow("double density") << qreal(2);
    }
    void glyphs_fit_their_tile_centred() {
        QFETCH(qreal, ratio);
        GlyphCache glyphs(tile_font(), QSize(tile_width, tile_height));
        for (int code = 33; code < byte_value_count; ++code) {
            const char32_t character = windows_1252_character(static_cast<std::uint8_t>(code));
            const QPixmap& pixmap = glyphs.glyph(character, qRgb(255, 255, 255), ratio);
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
            const QImage image = pixmap.toImage();
            QCOMPARE(image.size(), QSize(tile_width, tile_height) * ratio);
            const QRect ink = ink_of(image);
            if (ink.isEmpty()) {
                continue; // a blank or a character the font leaves empty
            }
            const QString what = QStringLiteral("code %1, ink %2,%3 %4x%5")
                                     .arg(code)
                                     .arg(ink.x())
                                     .arg(ink.y())
                                     .arg(ink.width())
                                     .arg(ink.height());
            // Unclipped: the ink keeps off the tile's edges.
            QVERIFY2(ink.left() > 0 && ink.top() > 0 && ink.right() < image.width() - 1 &&
                         ink.bottom() < image.height() - 1,
                     qPrintable(what));
            // Centred across, to within the glyph's own side bearings.
            const qreal offset = ink.center().x() - image.width() / 2.0;
            QVERIFY2(qAbs(offset) <= 3 * ratio, qPrintable(what));
        }
    }

    void the_same_glyph_is_rendered_once() {
        GlyphCache glyphs(tile_font(), QSize(tile_width, tile_height));
        const QPixmap& first = glyphs.glyph(U'o', qRgb(0, 255, 0), 1);
        const QPixmap& again = glyphs.glyph(U'o', qRgb(0, 255, 0), 1);
        QCOMPARE(&first, &again);
        QVERIFY(&glyphs.glyph(U'o', qRgb(0, 0, 255), 1) != &first);
    }

    void many_colours_keep_the_glyphs_bounded_and_drawn_right() {
        GlyphCache glyphs(tile_font(), QSize(tile_width, tile_height));
        const int glyph_count = 3 * static_cast<int>(GlyphCache::max_glyphs);
        const auto colour = [](int n) {
            return qRgb(n % 256, n / 256 * 40, 128);
        };
        for (int n = 0; n < glyph_count; ++n) {
            glyphs.glyph(U'A' + static_cast<char32_t>(n % 26), colour(n), 1);
            QVERIFY(glyphs.kept_glyph_count() <= GlyphCache::max_glyphs);
        }
        QVERIFY(glyphs.kept_glyph_count() > 0);
        for (const int n : {0, glyph_count / 2, glyph_count - 1}) {
            const char32_t character = U'A' + static_cast<char32_t>(n % 26);
            GlyphCache fresh(tile_font(), QSize(tile_width, tile_height));
            QCOMPARE(glyphs.glyph(character, colour(n), 1).toImage(),
                     fresh.glyph(character, colour(n), 1).toImage());
        }
    }

    void many_looks_keep_the_tiles_bounded_and_drawn_right() {
        GlyphCache glyphs(tile_font(), QSize(tile_width, tile_height));
        const int look_count = 3 * static_cast<int>(GlyphCache::max_tiles);
        for (int n = 0; n < look_count; ++n) {
            const Look look = distinct_look(n);
            glyphs.tile(look.character, look.foreground, look.background, 1);
            QVERIFY2(glyphs.kept_tile_count() <= GlyphCache::max_tiles,
                     qPrintable(QStringLiteral("%1 tiles kept after %2 looks")
                                    .arg(glyphs.kept_tile_count())
                                    .arg(n + 1)));
        }
        QVERIFY(glyphs.kept_tile_count() > 0);

        // Past the bound, old and new looks alike still come out as they should,
        // and a look asked for again is not made afresh.
        for (const int n : {0, 1, look_count / 2, look_count - 1, look_count}) {
            const Look look = distinct_look(n);
            const QImage image = tile_image(glyphs, look);
            QCOMPARE(image, fresh_tile_image(look));
            QCOMPARE(image.pixel(0, 0), look.background);
            const QPixmap& again = glyphs.tile(look.character, look.foreground, look.background, 1);
            QCOMPARE(&again, &glyphs.tile(look.character, look.foreground, look.background, 1));
        }
    }
};

QTEST_MAIN(GlyphCacheTest)
#include "glyph_cache_test.moc"
