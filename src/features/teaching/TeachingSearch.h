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

private:
    bool empty_;
    std::string folded_;
};

}  // namespace orvane
