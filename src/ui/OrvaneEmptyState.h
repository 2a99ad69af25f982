#pragma once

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
    // Whether the action's button shows; the owner connects actionTriggered.
    bool showsAction = false;
};

// "Nothing here yet": a centred icon, title and message, with a primary
// button only when an action title is given and the action shows.
class OrvaneEmptyState : public OrvanePanel {
    Q_OBJECT
public:
    explicit OrvaneEmptyState(EmptyStateContent content, QWidget* parent = nullptr);

Q_SIGNALS:
    void actionTriggered();
};

}  // namespace orvane
