/*
 * Keeps an in-memory profile list, RSN and the goals and plans page models in step for previews.
 * The constructor leaves the list empty or seeds one active sample; bootstrap then decides from
 * that list whether setup is needed, and createProfile adds a profile and clears that need. The
 * page models take plain field assignments, so publish() comes after them.
 */
#include "features/shell/PreviewShellModel.h"

#include <chrono>

#include "features/shell/ProfileDisplayName.h"
#include "foundation/RandomUuid.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {
namespace {

Instant now() { return std::chrono::system_clock::now(); }

// The one goal template previews offer, so "Add from template" shows.
GameGoalTemplate previewInfernoTemplate() {
    GameGoalTemplateMilestone milestone;
    milestone.id = "inferno:0";
    milestone.templateSlug = "inferno";
    milestone.title = "Fire cape obtained";
    milestone.requirements.facts.push_back({"item", "fire-cape", std::nullopt});
    GameGoalTemplate goalTemplate;
    goalTemplate.slug = "inferno";
    goalTemplate.name = "Inferno";
    goalTemplate.description = "Fixture inferno template";
    goalTemplate.milestones = {milestone};
    return goalTemplate;
}

}  // namespace

PreviewShellModel::PreviewShellModel(bool firstRun) {
    goals_.templates = {previewInfernoTemplate()};
    goals_.clockNow = now();
    // Both pages share one clock reading, so they agree on the current time.
    plans_.clockNow = goals_.clockNow;
    // A first run still publishes both pages, with the template and clock set but no profile id
    // assigned.
    if (firstRun) {
        goals_.publish();
        plans_.publish();
        return;
    }
    PlayerProfile profile;
    profile.id = "preview-profile";
    profile.name = "Main account";
    profile.rsn = sampleRsn;
    profile.isActive = true;
    profile.createdAt = profile.updatedAt = now();
    profiles_.set({profile});
    rsn_.set(sampleRsn);
    goals_.profileID = profile.id;
    goals_.profileName = ProfileDisplayName::of(profile);
    goals_.publish();
    plans_.profileID = profile.id;
    plans_.publish();
}

Task<void> PreviewShellModel::bootstrap() {
    // A repeat call leaves before the counter and the setup flag, so bootstrapRuns_ never passes
    // 1.
    if (bootstrapped_) {
        co_return;
    }
    bootstrapped_ = true;
    ++bootstrapRuns_;
    needsProfileSetup_.set(profiles_.get().empty());
}

Task<void> PreviewShellModel::createProfile(std::string name, std::optional<std::string> rsn, AccountType accountType) {
    PlayerProfile profile;
    profile.id = randomUuidText();
    const auto trimmedName = whitespace::trim(name);
    // A name of white space alone becomes "My character"; other names are stored trimmed.
    profile.name = trimmedName.empty() ? std::string("My character") : std::string(trimmedName);
    if (rsn && !whitespace::isBlank(*rsn)) {
        profile.rsn = std::string(whitespace::trim(*rsn));
    }
    profile.accountType = accountType;
    profile.isActive = true;
    profile.createdAt = profile.updatedAt = now();
    // The edits are made on a copy and set once, so the published list never shows two active
    // profiles, or none, midway.
    std::vector<PlayerProfile> list = profiles_.get();
    for (PlayerProfile& other : list) {
        other.isActive = false;
    }
    list.push_back(profile);
    profiles_.set(std::move(list));
    // The published RSN is a plain string, so a profile without one replaces the previous RSN with
    // empty text.
    rsn_.set(profile.rsn.value_or(std::string()));
    needsProfileSetup_.set(false);
    goals_.profileID = profile.id;
    goals_.profileName = ProfileDisplayName::of(profile);
    goals_.publish();
    plans_.profileID = profile.id;
    plans_.publish();
    co_return;
}

}  // namespace orvane
