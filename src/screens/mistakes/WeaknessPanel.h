#pragma once

#include <QWidget>

#include <functional>
#include <set>
#include <string>

#include "features/mistakes/WeaknessProfile.h"

namespace orvane {

// "What you're failing on": the ranked weaknesses and the kinds still
// gathering samples. Holds nothing and stays hidden for an empty profile.
class WeaknessPanel : public QWidget {
    Q_OBJECT
public:
    using PracticeAction = std::function<void(const std::string& drillSlug)>;

    WeaknessPanel(const WeaknessProfile& profile, const std::set<std::string>& availableDrillSlugs,
                  PracticeAction onPractice, QWidget* parent = nullptr);
};

}  // namespace orvane
