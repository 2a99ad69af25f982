#pragma once

#include <QWidget>

#include "features/shell/RootDestination.h"

namespace orvane {

// The screen of a destination whose page is not built yet: the kit's empty
// state naming it, so nothing pretends to be there.
class DestinationPlaceholder : public QWidget {
    Q_OBJECT
public:
    explicit DestinationPlaceholder(RootDestination destination, QWidget* parent = nullptr);

    RootDestination destination() const { return destination_; }

private:
    RootDestination destination_;
};

}  // namespace orvane
