#include "ui/KeptPictures.h"

#include <gtest/gtest.h>

#include <QColor>

namespace orvane {
namespace {

QPixmap square(int side, const QColor& color) {
    QPixmap picture(side, side);
    picture.fill(color);
    return picture;
}

// A key asked again gets the picture it was made with, not a new one; past
// the budget the least recently asked goes, and a picture larger than the
// whole budget is used but never kept.
TEST(KeptPicturesTest, KeepsTheMostRecentlyAskedWithinItsBudget) {
    KeptPictures kept(3 * 10 * 10);
    int made = 0;
    const auto ask = [&](const QString& key, int side = 10) {
        return kept.find(key, [&] {
            ++made;
            return square(side, QColor(made * 20, 0, 0));
        });
    };
    const QPixmap first = ask(QStringLiteral("a"));
    ask(QStringLiteral("b"));
    ask(QStringLiteral("c"));
    EXPECT_EQ(made, 3);
    EXPECT_EQ(ask(QStringLiteral("a")).cacheKey(), first.cacheKey());
    EXPECT_EQ(made, 3);

    // "b" is now the least recently asked.
    ask(QStringLiteral("d"));
    EXPECT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept.keptPixels(), 300);
    ask(QStringLiteral("a"));
    ask(QStringLiteral("c"));
    EXPECT_EQ(made, 4);
    ask(QStringLiteral("b"));
    EXPECT_EQ(made, 5);

    const QPixmap huge = ask(QStringLiteral("huge"), 20);
    EXPECT_EQ(huge.width(), 20);
    EXPECT_EQ(made, 6);
    ask(QStringLiteral("huge"), 20);
    EXPECT_EQ(made, 7);
    EXPECT_EQ(kept.size(), 3u);
    EXPECT_LE(kept.keptPixels(), 300);
}

}  // namespace
}  // namespace orvane
