/*
 * Renders a PlainLabel and a QLabel set up alike into images and requires the two to be equal. A
 * table of cases varies text, size and layout settings, and each case gets a fresh pair of labels
 * at each pixel ratio. The pair is compared twice unchanged, then again after each change made to
 * both, so a layout kept from an earlier state would show up as a difference.
 */
#include "ui/PlainLabel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>

#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// Painting uses the label's own coordinates while the image holds ratio times as many pixels each
// way: 200 by 30 at ratio 2 gives 400 by 60. Without the fill a new QImage has undefined pixels,
// and equal labels could compare unequal.
QImage rendered(QWidget& label, qreal ratio) {
    QImage image(label.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(30, 31, 29));
    QPainter painter(&image);
    label.render(&painter);
    return image;
}

struct LabelCase {
    const char* name;
    QString text;
    QSize size;
    std::function<void(QLabel&)> arrange;
};

// A label draws its text from a kept layout; it must land every glyph where
// QLabel's own paint does, and follow a new text, size or font at once.
TEST(PlainLabelTest, PaintsWhatAQLabelPaints) {
    const QString longText =
        QStringLiteral("Built automatically from Dink events \u2014 a gap over 30 minutes starts a new session.");
    const std::vector<LabelCase> cases{
        {"one line", QStringLiteral("Sessions"), {200, 30}, [](QLabel&) {}},
        {"wrapped", longText, {180, 90}, [](QLabel& l) { l.setWordWrap(true); }},
        {"wrapped, cut by its height", longText, {180, 24}, [](QLabel& l) { l.setWordWrap(true); }},
        {"right, top",
         QStringLiteral("12,345 gp"),
         {160, 40},
         [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignTop); }},
        {"centred", QStringLiteral("Share"), {100, 40}, [](QLabel& l) { l.setAlignment(Qt::AlignCenter); }},
        {"margins and indent",
         QStringLiteral("Kills"),
         {160, 50},
         [](QLabel& l) {
             // With the default left alignment these add up: the text starts at 7 + 2 + 9 = 18 and
             // has 160 - 18 - 2 - 5 = 135 of the width.
             l.setContentsMargins(7, 3, 5, 2);
             l.setMargin(2);
             l.setIndent(9);
         }},
        {"line breaks", QStringLiteral("First line\nSecond line\r\nThird"), {200, 80}, [](QLabel&) {}},
        {"wider than the label", longText, {60, 24}, [](QLabel&) {}},
    };
    for (const qreal ratio : {1.0, 2.0}) {
        for (const auto& c : cases) {
            PlainLabel plain(c.text, TextStyle::body, ColorToken::textPrimary);
            QLabel reference;
            // A QLabel otherwise guesses the format from its text. Font and palette are copied
            // too, so only the painting can differ.
            reference.setTextFormat(Qt::PlainText);
            reference.setText(c.text);
            reference.setFont(plain.font());
            reference.setPalette(plain.palette());
            for (QLabel* label : {static_cast<QLabel*>(&plain), &reference}) {
                c.arrange(*label);
                label->resize(c.size);
            }
            // Twice: laying it out, then from the kept layout.
            for (int pass = 0; pass < 2; ++pass) {
                EXPECT_EQ(rendered(plain, ratio), rendered(reference, ratio))
                    << c.name << " at ratio " << ratio << ", pass " << pass;
            }
            // Another text, size and font are each drawn anew.
            const std::vector<std::function<void(QLabel&)>> changes{
                [](QLabel& l) { l.setText(QStringLiteral("Changed text that is longer than before")); },
                [](QLabel& l) { l.resize(l.width() + 23, l.height() + 5); },
                [](QLabel& l) { l.setFont(OrvaneTheme::font(TextStyle::caption)); },
            };
            // The changes build on each other: the 200 by 30 label becomes 223 by 35 and still has
            // the changed text when its font changes.
            for (std::size_t change = 0; change < changes.size(); ++change) {
                changes[change](plain);
                changes[change](reference);
                EXPECT_EQ(rendered(plain, ratio), rendered(reference, ratio))
                    << c.name << " after change " << change << " at ratio " << ratio;
            }
        }
    }
}

}  // namespace
}  // namespace orvane
