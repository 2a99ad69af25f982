/*
 * Builds a badge from the title, tint and symbol of the source's style, with one accessible name
 * serving as the tooltip too.
 */
#include "ui/SourceBadge.h"

#include "kit/BadgeStyle.h"
#include "ui/QtText.h"

namespace orvane {
SourceBadge::SourceBadge(FactSource source, QWidget* parent)
    : OrvaneBadge(toQString(sourceBadgeStyle(source).title), sourceBadgeStyle(source).tint,
                  toQString(sourceBadgeStyle(source).symbol), parent) {
    const QString name = QString::fromStdString(sourceBadgeAccessibleName(source));
    setAccessibleName(name);
    setToolTip(name);
}

}  // namespace orvane
