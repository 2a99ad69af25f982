#pragma once

#include <functional>
#include <optional>

#include "ui/OrvanePanel.h"

namespace orvane {

struct EmptyStateContent {
    QString title{};
    QString message{};
    QString systemImage{};
    // A content image among the application's artwork, shown instead of the symbol.
    std::optional<QString> contentAssetName{};
    double contentIconSize = 72;
    std::optional<QString> actionTitle{};
    std::function<void()> action{};
};

// "Nothing here yet": a centred icon, title and message, with a primary
// button only when both an action title and an action are given.
class OrvaneEmptyState : public OrvanePanel {
    Q_OBJECT
public:
    explicit OrvaneEmptyState(EmptyStateContent content, QWidget* parent = nullptr);
};

}  // namespace orvane
