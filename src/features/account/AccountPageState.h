#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/captures/GearSnapshot.h"
#include "records/captures/GearSnapshotItem.h"
#include "records/content/GameItem.h"
#include "records/content/SkillOrderEntry.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/profiles/AccountType.h"
#include "records/profiles/PlayerProfile.h"
#include "storage/player/PlayerDatabaseWarning.h"

namespace orvane {

// The application model's published state that the Account page reads,
// copied when the page is drawn. Tests build it directly.
struct AccountPageState {
    std::string rsn;
    AccountType accountType = AccountType::main;
    std::vector<PlayerProfile> profiles;
    bool isFetchingHiscores = false;
    std::optional<std::string> fetchIssue;
    std::vector<PlayerDatabaseWarning> startupWarnings;
    std::optional<HiscoreSnapshot> currentSnapshot;
    // Newest first, the current snapshot included.
    std::vector<HiscoreSnapshot> snapshots;
    std::vector<SkillOrderEntry> skillOrder;
    // Newest first.
    std::vector<GearSnapshot> gearSnapshots;
    // The newest capture's items, ordered by slot.
    std::vector<GearSnapshotItem> latestGearItems;
    std::optional<std::string> gearIssue;
    std::vector<GameItem> items;

    // The first profile marked active; none when no profile is.
    const PlayerProfile* activeProfile() const;
};

}  // namespace orvane
