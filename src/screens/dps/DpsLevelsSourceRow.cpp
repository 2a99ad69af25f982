/*
 * Shows a caption and up to two badges telling where levels came from. DpsLevelsSourceContent
 * turns a source and a time into what to show, and the row is emptied and rebuilt from that; a
 * repeated pair leaves the widgets alone.
 */
#include "screens/dps/DpsLevelsSourceRow.h"

#include <QHBoxLayout>

#include "features/dps/DpsLevelsSourceContent.h"
#include "screens/dps/DpsLayoutReset.h"
#include "ui/FreshnessBadge.h"
#include "ui/PlainLabel.h"
#include "ui/SourceBadge.h"

namespace orvane {

DpsLevelsSourceRow::DpsLevelsSourceRow(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("dps-levels-source"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(8);
    // shown_ is still empty here, so this first call gets past the equality check and builds the
    // row.
    setValues(FactSource::unknown, std::nullopt);
}

void DpsLevelsSourceRow::setValues(FactSource source, std::optional<Instant> fetchedAt) {
    if (shown_ && shown_->first == source && shown_->second == fetchedAt) {
        return;
    }
    shown_ = std::pair(source, fetchedAt);
    const auto content = DpsLevelsSourceContent::build(source, fetchedAt);
    resetDpsLayout(layout_);
    layout_->addWidget(new PlainLabel(QStringLiteral("Levels"), TextStyle::caption, ColorToken::textSecondary, this));
    if (content.sourceBadge) {
        auto* badge = new SourceBadge(*content.sourceBadge, this);
        badge->setObjectName(QStringLiteral("dps-levels-source-badge"));
        layout_->addWidget(badge);
    }
    if (content.freshnessTimestamp) {
        auto* badge = new FreshnessBadge(FreshnessState::cached, *content.freshnessTimestamp, this);
        badge->setObjectName(QStringLiteral("dps-levels-freshness-badge"));
        layout_->addWidget(badge);
    }
    // Added last to keep the badges to the left; the next reset removes it with the other items.
    layout_->addStretch(1);
}

}  // namespace orvane
