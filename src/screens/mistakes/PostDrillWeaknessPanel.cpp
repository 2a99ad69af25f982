/*
 * Fills a raised panel from a finished summary: a fixed title, the summary's headline, one block
 * per line and, if there is somewhere to go, a button. The content is built once in the
 * constructor, and a click on the button is passed on to the caller's callback.
 */
#include "screens/mistakes/PostDrillWeaknessPanel.h"

#include <QVBoxLayout>

#include <utility>

#include "ui/OrvaneButton.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

PostDrillWeaknessPanel::PostDrillWeaknessPanel(const PostDrillReviewSummary& summary,
                                               std::function<void()> onReviewWeaknesses, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::raised, false, false, parent) {
    setObjectName(QStringLiteral("tools.practice.postDrillReview"));
    QVBoxLayout* stack = contentLayout();
    stack->setSpacing(12);
    stack->addWidget(new PlainLabel(QStringLiteral("What this session worked on"), TextStyle::sectionTitle,
                                    ColorToken::textPrimary, this));
    auto* headline = new PlainLabel(toQString(summary.headline), TextStyle::caption, ColorToken::textSecondary, this);
    headline->setWordWrap(true);
    stack->addWidget(headline);
    // A summary without lines leaves just the title and headline above the button.
    for (const auto& line : summary.lines) {
        // A widget per line keeps its two labels 2 pixels apart, while the panel's own spacing
        // puts 12 between one line and the next. It also gives the pair a single object name.
        auto* entry = new QWidget(this);
        entry->setObjectName(QStringLiteral("post-drill-line-") + toQString(line.id()));
        auto* texts = new QVBoxLayout(entry);
        texts->setContentsMargins(0, 0, 0, 0);
        texts->setSpacing(2);
        auto* name = new PlainLabel(toQString(line.kindName), TextStyle::bodyEmphasis, ColorToken::textPrimary, entry);
        name->setWordWrap(true);
        auto* sentence = new PlainLabel(toQString(line.sentence), TextStyle::caption, ColorToken::textSecondary, entry);
        sentence->setWordWrap(true);
        texts->addWidget(name);
        texts->addWidget(sentence);
        stack->addWidget(entry);
    }
    // The test happens here, before the move, so the click handler can call the action without
    // testing it again.
    if (onReviewWeaknesses) {
        auto* review =
            new OrvaneButton(QStringLiteral("Review your weaknesses"), OrvaneButtonRole::secondary, true, this);
        review->setObjectName(QStringLiteral("post-drill-review-weaknesses"));
        review->setLeadingSymbol(QStringLiteral("list.bullet.rectangle"));
        connect(review, &OrvaneButton::clicked, this, [action = std::move(onReviewWeaknesses)] { action(); });
        // Left alignment keeps the button at its own width instead of stretching it across the
        // panel.
        stack->addWidget(review, 0, Qt::AlignLeft);
    }
}

}  // namespace orvane
