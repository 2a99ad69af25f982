#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The key of bosses, quests, diaries, tasks and encounters in facts and attempts.
class EventSlug {
public:
    // Diacritics folded, lower case, apostrophes removed, every run of
    // characters other than letters, marks and digits turned into one "-",
    // "-" trimmed from both ends: "K'ril Tsutsaroth" gives "kril-tsutsaroth".
    static std::string make(std::string_view name);
};

}  // namespace orvane
