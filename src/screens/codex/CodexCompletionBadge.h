#pragma once

#include <QWidget>

#include <optional>

#include "records/facts/ResolvedFact.h"

namespace orvane {

// The source of a completion fact, or the unknown state without one.
class CodexCompletionBadge : public QWidget {
    Q_OBJECT
public:
    explicit CodexCompletionBadge(const std::optional<ResolvedFact>& fact, QWidget* parent = nullptr);
};

}  // namespace orvane
