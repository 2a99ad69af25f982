#pragma once

#include <QWidget>

#include <optional>

#include "features/codex/BossReadinessAssessment.h"

class QVBoxLayout;

namespace orvane {

class OrvaneButton;
class PlainLabel;

// A boss's readiness score, collapsed by default, with its factors and the
// attempt-evidence row once expanded. Nothing at all without an assessment.
class CodexReadinessCoachCard : public QWidget {
    Q_OBJECT
public:
    explicit CodexReadinessCoachCard(std::optional<BossReadinessAssessment> assessment, QWidget* parent = nullptr);

    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    OrvaneButton* toggleButton() const { return toggle_; }
    PlainLabel* scoreLabel() const { return score_; }
    // The factor rows, then the telemetry row; empty while collapsed.
    QWidget* factorRows() const { return rows_; }

private:
    std::optional<BossReadinessAssessment> assessment_;
    bool expanded_ = false;
    OrvaneButton* toggle_ = nullptr;
    PlainLabel* score_ = nullptr;
    QWidget* rows_ = nullptr;
};

}  // namespace orvane
