#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The teaching sections' text search: no characters means no filter (spaces
// count as text); otherwise a case-insensitive substring test.
class TeachingSearch {
public:
    explicit TeachingSearch(std::string_view text);

    bool isEmpty() const { return empty_; }
    bool matches(std::string_view field) const;
    // `matches` for a field already lower-cased as the search folds text.
    bool matchesLowercased(std::string_view lowered) const {
        return empty_ || lowered.find(folded_) != std::string_view::npos;
    }

private:
    bool empty_;
    std::string folded_;
};

}  // namespace orvane
