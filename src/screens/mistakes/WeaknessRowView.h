#pragma once

#include <functional>
#include <string>

#include "features/mistakes/WeaknessRow.h"
#include "ui/OrvaneCard.h"

namespace orvane {

// One ranked weakness: name, source, trend, its evidence sentence and
// "Practice this", enabled only when its drill can be opened.
class WeaknessRowView : public OrvaneCard {
    Q_OBJECT
public:
    using PracticeAction = std::function<void(const std::string& drillSlug)>;

    WeaknessRowView(const WeaknessRow& row, bool canPractice, PracticeAction onPractice, QWidget* parent = nullptr);
};

}  // namespace orvane
