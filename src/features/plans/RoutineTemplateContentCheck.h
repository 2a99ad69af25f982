#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/content/GameGrowthTime.h"
#include "records/routines/GameRoutineTemplate.h"

namespace orvane {

// What the application expects of the bundled routine templates: the core
// loop adds its routines by these slugs, and the two farming runs start a
// timer of their own.
class RoutineTemplateContentCheck {
public:
    static constexpr std::array<std::string_view, 4> coreSlugs = {"herb-run", "birdhouse-run", "dailies",
                                                                  "tears-of-guthix"};
    static constexpr std::array<std::string_view, 2> timedSlugs = {"herb-run", "birdhouse-run"};

    // The first core slug no template carries; none when all are there.
    static std::optional<std::string> firstMissingCoreSlug(const std::vector<std::string>& slugs);

    // One line per problem: a missing core template and, when the growth
    // times are given, a timed run whose timer kind names no verified growth
    // time with minutes.
    static std::vector<std::string> problems(const std::vector<GameRoutineTemplate>& templates,
                                             const std::optional<std::vector<GameGrowthTime>>& growthTimes);
};

}  // namespace orvane
