/*
 * Centres an empty state across the page, filled with the title and symbol of the destination it
 * is given.
 */
#include "app/DestinationPlaceholder.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/OrvaneEmptyState.h"
#include "ui/QtText.h"

namespace orvane {

DestinationPlaceholder::DestinationPlaceholder(RootDestination destination, QWidget* parent)
    : QWidget(parent), destination_(destination) {
    setObjectName(QStringLiteral("destination-") + toQString(toString(destination)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->addStretch(1);
    auto* row = new QHBoxLayout;
    const QString title = toQString(rootDestinationTitle(destination));
    auto* state = new OrvaneEmptyState({.title = title,
                                        .message = tr("The %1 page is not built yet.").arg(title),
                                        .systemImage = toQString(rootDestinationSystemImage(destination))},
                                       this);
    // As wide as the column allows up to 460 points, so the message wraps instead of being cut.
    state->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    state->setMaximumWidth(460);
    row->addStretch(1);
    // Shares of 1, 4 and 1 give the state about two thirds of the row until it reaches its
    // maximum: a 600 point row yields about 400.
    row->addWidget(state, 4);
    row->addStretch(1);
    column->addLayout(row);
    // Twice the stretch of the top, so the state sits above the middle.
    column->addStretch(2);
}

}  // namespace orvane
