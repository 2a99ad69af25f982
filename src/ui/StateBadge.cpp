/*
 * Looks up a state's style for the base badge; only nullopt, not an empty label, selects the
 * style's title.
 */
#include "ui/StateBadge.h"

#include "kit/BadgeStyle.h"
#include "ui/QtText.h"

namespace orvane {
StateBadge::StateBadge(OrvaneState state, const std::optional<QString>& label, QWidget* parent)
    : OrvaneBadge(label.value_or(toQString(stateBadgeStyle(state).title)), stateBadgeStyle(state).tint,
                  toQString(stateBadgeStyle(state).symbol), parent) {}

}  // namespace orvane
