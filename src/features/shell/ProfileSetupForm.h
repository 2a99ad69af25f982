#pragma once

#include <optional>
#include <string>

#include "records/profiles/AccountType.h"

namespace orvane {

// What the first-run sheet hands to the model: the texts exactly as typed.
struct ProfileCreationRequest {
    std::string name;
    std::optional<std::string> rsn;
    AccountType accountType = AccountType::main;

    friend bool operator==(const ProfileCreationRequest&, const ProfileCreationRequest&) = default;
};

// The first-run profile sheet without its widgets: the fields, when
// "Create Profile" may be pressed, the one creation in flight and why the
// last one left the sheet open.
class ProfileSetupForm {
public:
    static constexpr const char* sampleName = "Bronze Oak";

    ProfileSetupForm();

    std::string name;
    std::string rsn;
    AccountType accountType = AccountType::main;

    // A name of nothing but spaces or tabs cannot be created; line breaks count as text.
    bool canCreate() const;
    bool isCreating() const { return creating_; }
    const std::optional<std::string>& failureText() const { return failureText_; }

    // The request for a press of "Create Profile"; nothing while the name is
    // blank or another creation is still running.
    std::optional<ProfileCreationRequest> beginCreate();
    // The creation returned. A sheet that is still needed shows the model's
    // launch issue, which holds why storing failed.
    void finishCreate(bool stillNeedsSetup, const std::optional<std::string>& launchIssue);

    // "hardcore_ironman" → "Hardcore Ironman".
    static std::string accountTypeLabel(AccountType type);

private:
    bool creating_ = false;
    std::optional<std::string> failureText_;
};

}  // namespace orvane
