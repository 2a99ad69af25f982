#pragma once

#include <set>
#include <string>
#include <vector>

#include "PackBuilder.h"
#include "foundation/Json.h"
#include "records/hiscores/GameTrainingMethod.h"

namespace orvane::contentbuild {

// The authored methods of content/training-methods.json, after the data
// set's. Throws naming a method with an unknown skill, a rate range that is
// empty or upside down, or a missing field.
void buildAuthoredTrainingMethods(PackBuilder& pack, const Json& file);

// A full pack gives every skill of `skills` training methods: the problem
// line of each one without.
struct TrainingMethodContentRules {
    static std::vector<std::string> problems(const std::vector<GameTrainingMethod>& methods,
                                             const std::set<std::string>& skills);
};

}  // namespace orvane::contentbuild
