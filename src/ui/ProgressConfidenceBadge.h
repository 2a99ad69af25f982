#pragma once

#include <QWidget>

#include "records/goals/ProgressConfidenceAssessment.h"

namespace orvane {

// Which way a goal's progress is going: the capsule, then the explanation.
class ProgressConfidenceBadge : public QWidget {
    Q_OBJECT
public:
    explicit ProgressConfidenceBadge(const ProgressConfidenceAssessment& assessment, QWidget* parent = nullptr);
};

}  // namespace orvane
