#include "foundation/LocalizedNameOrder.h"

#include <string_view>

#include <unicode/coll.h>
#include <unicode/locid.h>

#include "foundation/UnicodeCase.h"

namespace orvane {

LocalizedNameOrder::LocalizedNameOrder(const std::optional<std::string>& localeName) {
    // A C/POSIX environment maps to en_US_POSIX, whose order splits upper
    // and lower case; it names no language, so the root order serves.
    icu::Locale locale = localeName ? icu::Locale(localeName->c_str()) : icu::Locale::getDefault();
    if (std::string_view(locale.getVariant()) == "POSIX") {
        locale = icu::Locale::getRoot();
    }
    UErrorCode status = U_ZERO_ERROR;
    collator_.reset(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        collator_.reset();
    } else {
        collator_->setStrength(icu::Collator::SECONDARY);
    }
}

LocalizedNameOrder::~LocalizedNameOrder() = default;

bool LocalizedNameOrder::less(const std::string& a, const std::string& b) const {
    if (!collator_) {
        return unicodeLowercased(a) < unicodeLowercased(b);
    }
    UErrorCode status = U_ZERO_ERROR;
    return collator_->compareUTF8(a, b, status) == UCOL_LESS;
}

}  // namespace orvane
