#pragma once

#include <optional>

#include "kit/OrvaneState.h"
#include "ui/OrvaneBadge.h"

namespace orvane {

// The state of a card or row; a given label (even an empty one) replaces
// the state's title but never its symbol or tint.
class StateBadge : public OrvaneBadge {
    Q_OBJECT
public:
    explicit StateBadge(OrvaneState state, const std::optional<QString>& label = std::nullopt,
                        QWidget* parent = nullptr);
};

}  // namespace orvane
