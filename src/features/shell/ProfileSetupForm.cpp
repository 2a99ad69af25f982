/*
 * Holds the first-run form's state around one creation at a time. beginCreate locks the form and
 * hands out a request, and finishCreate must follow, on failure too, or later presses get nothing.
 */
#include "features/shell/ProfileSetupForm.h"

#include <cctype>

#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

ProfileSetupForm::ProfileSetupForm() : name(sampleName), rsn(unicodeLowercased(sampleName)) {}

bool ProfileSetupForm::canCreate() const { return !whitespace::trimSpaces(name).empty(); }

std::optional<ProfileCreationRequest> ProfileSetupForm::beginCreate() {
    if (creating_ || !canCreate()) {
        return std::nullopt;
    }
    creating_ = true;
    failureText_.reset();
    // Only an empty RSN becomes none; one made of spaces is passed on as typed.
    return ProfileCreationRequest{name, rsn.empty() ? std::nullopt : std::optional<std::string>(rsn), accountType};
}

void ProfileSetupForm::finishCreate(bool stillNeedsSetup, const std::optional<std::string>& launchIssue) {
    creating_ = false;
    // Once setup is no longer needed, a launch issue is dropped even if one is present.
    failureText_ = stillNeedsSetup ? launchIssue : std::nullopt;
}

std::string ProfileSetupForm::accountTypeLabel(AccountType type) {
    std::string label(toString(type));
    bool wordStart = true;
    for (char& c : label) {
        if (c == '_') {
            c = ' ';
            wordStart = true;
        } else {
            // toupper and tolower are undefined for negative values, which a plain char may hold.
            const auto byte = static_cast<unsigned char>(c);
            c = static_cast<char>(wordStart ? std::toupper(byte) : std::tolower(byte));
            wordStart = false;
        }
    }
    return label;
}

}  // namespace orvane
