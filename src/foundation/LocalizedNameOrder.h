#pragma once

#include <memory>
#include <optional>
#include <string>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Collator;
U_NAMESPACE_END

namespace orvane {

// Orders names ignoring case, by the rules of the user's locale. One
// instance per sort: a collator is cheap to compare with, not to create.
class LocalizedNameOrder {
public:
    // `localeName` (an ICU name such as "en_US") fixes the rules, for tests.
    explicit LocalizedNameOrder(const std::optional<std::string>& localeName = std::nullopt);
    ~LocalizedNameOrder();
    LocalizedNameOrder(const LocalizedNameOrder&) = delete;
    LocalizedNameOrder& operator=(const LocalizedNameOrder&) = delete;

    bool less(const std::string& a, const std::string& b) const;

private:
    std::unique_ptr<icu::Collator> collator_;
};

}  // namespace orvane
