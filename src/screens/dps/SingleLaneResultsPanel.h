#pragma once

#include <optional>

#include "features/dps/DpsOutput.h"
#include "records/dps/GameMonsterStats.h"
#include "ui/OrvanePanel.h"

namespace orvane {

// One lane's modelled outcome as label and value rows, or a prompt without one.
class SingleLaneResultsPanel : public OrvanePanel {
    Q_OBJECT
public:
    explicit SingleLaneResultsPanel(QWidget* parent = nullptr);

    void setResult(const std::optional<DpsOutput>& output, const std::optional<GameMonsterStats>& target);
};

}  // namespace orvane
