/*
 * Names the rows of the app_setting table, so that code which writes a setting and code which
 * reads it share one spelling. A setting with a single value has a constant; a setting kept per
 * profile or per routine has a function that builds the key around the id. The text itself is the
 * identity: after a change of spelling, a value stored under the old text is no longer matched.
 */
#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The keys of the player database's app_setting table.
class AppSettingsKey {
public:
    static constexpr std::string_view dinkListenerEnabled = "dink_listener_enabled";
    static constexpr std::string_view dinkListenerPort = "dink_listener_port";
    static constexpr std::string_view dinkEventMediaEnabled = "dink_event_media_enabled";
    static constexpr std::string_view connectCategoryProgressionEnabled = "connect_category_progression_enabled";
    static constexpr std::string_view connectCategoryEquipmentEnabled = "connect_category_equipment_enabled";
    static constexpr std::string_view connectCategoryBankEnabled = "connect_category_bank_enabled";
    static constexpr std::string_view connectCategoryInventoryEnabled = "connect_category_inventory_enabled";
    static constexpr std::string_view connectCategoryCombatTelemetryEnabled =
        "connect_category_combat_telemetry_enabled";
    static constexpr std::string_view dinkFirstEventReceived = "dink_first_event_received";
    static constexpr std::string_view dinkIgnoredRSNs = "dink_ignored_rsns";
    static constexpr std::string_view notificationsEnabled = "notifications_enabled";
    static constexpr std::string_view quietHoursStart = "quiet_hours_start";
    static constexpr std::string_view quietHoursEnd = "quiet_hours_end";
    static constexpr std::string_view menuBarExtraEnabled = "menu_bar_extra_enabled";
    // Where the companion journal was read up to (JSON: file, offset, digest).
    static constexpr std::string_view companionJournalPosition = "companion_journal_position";

    // The id is put in as it is, without escaping: "p1" gives "profile.p1.recommendation_style".
    static std::string recommendationStyle(std::string_view profileID) {
        return "profile." + std::string(profileID) + ".recommendation_style";
    }
    // Profile first, then week: "p1" and "w7" give "week_review_dismissed.p1.w7", so two profiles
    // dismiss the same week independently.
    static std::string weekReviewDismissed(std::string_view profileID, std::string_view weekKey) {
        return "week_review_dismissed." + std::string(profileID) + "." + std::string(weekKey);
    }
    static std::string pinnedNotesOrder(std::string_view profileID) {
        return "pinned_notes_order." + std::string(profileID);
    }
    static std::string routineResetNotification(std::string_view routineID) {
        return "routine." + std::string(routineID) + ".reset_notification";
    }

    // Deleted because the members are static and an instance would hold nothing.
    AppSettingsKey() = delete;
};

}  // namespace orvane
