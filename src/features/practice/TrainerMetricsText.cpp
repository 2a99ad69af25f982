/*
 * Writes trainer metrics as compact JSON text by joining strings; the numbers are integers, so
 * nothing needs escaping.
 */
#include "features/practice/TrainerMetricsText.h"

#include <string_view>

namespace orvane {

// For 3 correct of 4 with 1 healer the text is {"correct":3,"total":4,"healersTagged":1}.
std::string TrainerMetricsText::jad(std::int64_t correct, std::int64_t total, std::int64_t healersTagged) {
    return R"({"correct":)" + std::to_string(correct) + R"(,"total":)" + std::to_string(total) +
           R"(,"healersTagged":)" + std::to_string(healersTagged) + "}";
}

std::string TrainerMetricsText::sol(std::int64_t correct, std::int64_t total) {
    return R"({"correct":)" + std::to_string(correct) + R"(,"total":)" + std::to_string(total) + "}";
}

std::string TrainerMetricsText::offsetList(const std::vector<std::int64_t>& offsetsMs) {
    std::string text;
    for (const std::int64_t offset : offsetsMs) {
        // A comma goes before each offset but the first, so -20 and 35 give "-20,35".
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(offset);
    }
    return text;
}

// Expects text already joined by offsetList and inserts it unchecked; empty text gives a valid
// empty array.
std::string TrainerMetricsText::flick(const std::string& offsetList) { return R"({"offsetsMs":[)" + offsetList + "]}"; }

}  // namespace orvane
