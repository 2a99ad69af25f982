#pragma once

#include <QTimer>

#include "foundation/Instant.h"
#include "kit/FreshnessState.h"
#include "ui/OrvaneBadge.h"

namespace orvane {

// How fresh shown data is: the state and the live age of its timestamp.
class FreshnessBadge : public OrvaneBadge {
    Q_OBJECT
public:
    FreshnessBadge(FreshnessState state, Instant timestamp, QWidget* parent = nullptr);

private:
    void refreshAge();

    Instant timestamp_;
    QTimer ticker_;
};

}  // namespace orvane
