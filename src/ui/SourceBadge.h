#pragma once

#include "records/facts/FactSource.h"
#include "ui/OrvaneBadge.h"

namespace orvane {

// Where a fact came from.
class SourceBadge : public OrvaneBadge {
    Q_OBJECT
public:
    explicit SourceBadge(FactSource source, QWidget* parent = nullptr);
};

}  // namespace orvane
