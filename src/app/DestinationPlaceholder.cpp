#include "app/DestinationPlaceholder.h"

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
    const QString title = toQString(rootDestinationTitle(destination));
    auto* state = new OrvaneEmptyState(
        {.title = title,
         .message = tr("The %1 page is not built yet. Nothing is shown or stored here for now.").arg(title),
         .systemImage = toQString(rootDestinationSystemImage(destination))},
        this);
    state->setMaximumWidth(460);
    column->addWidget(state, 0, Qt::AlignHCenter);
    column->addStretch(2);
}

}  // namespace orvane
