#include "app/TopBar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>

#include <algorithm>
#include <cstdlib>

#include "kit/ColorToken.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

int distance(QRgb a, const QColor& b) {
    return std::max({std::abs(qRed(a) - b.red()), std::abs(qGreen(a) - b.green()), std::abs(qBlue(a) - b.blue())});
}

// The pixel of the field that stands out most from the capsule behind it:
// the core of a glyph stem.
QRgb strongestInk(const QImage& image, const QColor& background) {
    QRgb strongest = background.rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (distance(pixel, background) > distance(strongest, background)) {
                strongest = pixel;
            }
        }
    }
    return strongest;
}

// Typed text and the placeholder are drawn in the kit's text colours on the
// capsule's own fill, in both schemes (they were once near-black on dark).
TEST(TopBarSearchField, TextAndPlaceholderTakeTheKitColours) {
    const struct {
        bool dark;
        const char* typed;
        ColorToken ink;
    } cases[] = {
        {true, "Zulrah", ColorToken::textPrimary},
        {true, "", ColorToken::textSecondary},
        {false, "Zulrah", ColorToken::textPrimary},
        {false, "", ColorToken::textSecondary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.dark ? "dark" : "light") << " '" << c.typed << "'");
        TopBar bar({});
        OrvaneTheme::applyScheme(&bar, c.dark);
        bar.resize(900, 64);
        bar.searchField()->setText(QString::fromUtf8(c.typed));
        const QImage image = bar.grab().toImage();
        const QRect field = bar.searchField()->geometry().translated(bar.searchField()->parentWidget()->pos());
        const QColor capsule = OrvaneTheme::color(ColorToken::bgSearch, c.dark);
        // The fill stays the capsule's: a corner of the field shows no white box.
        EXPECT_LE(distance(image.pixel(field.topLeft() + QPoint(1, 1)), capsule), 2);
        EXPECT_LE(distance(strongestInk(image.copy(field), capsule), OrvaneTheme::color(c.ink, c.dark)), 24);
    }
}

}  // namespace
}  // namespace orvane
