/*
 * Draws a card with one large max hit figure, or a placeholder text when there is none. Each
 * setValues() call has MaxHitCardContent::build() turn the raw values into optional texts, then
 * clears the layout and adds a widget for each text present. No values are stored between calls,
 * so a caller passes all four every time.
 */
#include "screens/dps/MaxHitCardView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/dps/MaxHitCardContent.h"
#include "screens/dps/DpsLayoutReset.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

MaxHitCardView::MaxHitCardView(QWidget* parent) : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent) {
    setObjectName(QStringLiteral("tools.maxHit.card"));
    contentLayout()->setSpacing(12);
    // Gives the card its header, body and accessible name before the first real values arrive.
    setValues(std::nullopt, "Slash", std::nullopt, 0);
}

void MaxHitCardView::setValues(std::optional<std::int64_t> maxHit, const std::string& styleLabel,
                               const std::optional<std::string>& targetLabel, std::int64_t notModeledCount) {
    const LocalizedFormatter formatter;
    const auto content = MaxHitCardContent::build(maxHit, styleLabel, targetLabel, notModeledCount, formatter);
    QVBoxLayout* layout = contentLayout();
    // Clearing comes before adding, or the new figure would be stacked under the previous one.
    resetDpsLayout(layout);
    layout->addWidget(new OrvaneSectionHeader(QStringLiteral("Max hit"), toQString(content.detail), {}, this));
    // A value takes precedence over a placeholder; with neither, the card shows just its header.
    if (content.value) {
        QFont figureFont = OrvaneTheme::digitsFont(TextStyle::screenTitle);
        auto* value = new PlainLabel(toQString(*content.value), figureFont, ColorToken::textPrimary, this);
        value->setObjectName(QStringLiteral("tools.maxHit.value"));
        layout->addWidget(value);
        auto* line = new QHBoxLayout;
        line->setSpacing(12);
        // Target and count are independent, so either can stand alone on this line.
        if (content.targetText) {
            auto* target =
                new PlainLabel(toQString(*content.targetText), TextStyle::caption, ColorToken::textSecondary, this);
            target->setObjectName(QStringLiteral("tools.maxHit.target"));
            line->addWidget(target);
        }
        if (content.countText) {
            auto* count =
                new PlainLabel(toQString(*content.countText), TextStyle::caption, ColorToken::textSecondary, this);
            count->setObjectName(QStringLiteral("tools.maxHit.notModeled"));
            line->addWidget(count);
        }
        // Takes up the spare width, which keeps the captions at the left.
        line->addStretch(1);
        layout->addLayout(line);
    } else if (content.placeholder) {
        auto* placeholder =
            new PlainLabel(toQString(*content.placeholder), TextStyle::secondary, ColorToken::textSecondary, this);
        placeholder->setWordWrap(true);
        layout->addWidget(placeholder);
    }
    // Set on every path, so the spoken name keeps up with the figure or placeholder shown.
    setAccessibleName(toQString(content.accessibilityLabel));
}

}  // namespace orvane
