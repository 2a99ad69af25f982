#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/OrvanePanel.h"

namespace orvane {

// The lane's modelled max hit in large type, with the style, the target and
// how many effects the result leaves out. Shows ready values only.
class MaxHitCardView : public OrvanePanel {
    Q_OBJECT
public:
    explicit MaxHitCardView(QWidget* parent = nullptr);

    void setValues(std::optional<std::int64_t> maxHit, const std::string& styleLabel,
                   const std::optional<std::string>& targetLabel, std::int64_t notModeledCount);
};

}  // namespace orvane
