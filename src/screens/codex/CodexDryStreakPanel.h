#pragma once

#include <QWidget>

#include <vector>

#include "features/codex/DryStreakInsight.h"

namespace orvane {

// Per curated drop, how the kill count compares with the drop rate; one
// line of text when there is nothing to compare.
class CodexDryStreakPanel : public QWidget {
    Q_OBJECT
public:
    CodexDryStreakPanel(const std::vector<DryStreakInsight>& insights, bool hasKillCount, QWidget* parent = nullptr);
};

}  // namespace orvane
