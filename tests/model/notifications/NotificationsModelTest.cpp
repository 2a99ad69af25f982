/*
 * Checks when a death found during a reload leads to a notice. The fixture's reload() replaces the
 * companion's death list and then lets the notifications model compare the newest entry with the
 * one it remembers. A recording scheduler keeps the text of what was posted, or throws to play a
 * service that has gone. The model remembers one profile and its newest death across calls, so the
 * order of the steps matters.
 */
#include "model/notifications/NotificationsModel.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "model/companion/CompanionModel.h"
#include "model/content/ContentModel.h"
#include "model/profiles/ProfilesModel.h"
#include "support/SubModelHarness.h"

namespace orvane {
namespace {

using testing::SubModelHarness;

// Keeps every notice it is asked to post; can refuse them all.
class RecordingScheduler final : public TimerNotificationScheduling {
public:
    // The model under test needs a complete scheduler, but these tests look only at immediate
    // notices; the other calls do nothing.
    OrvaneNotificationPermission permission() override { return OrvaneNotificationPermission::notRequested; }
    OrvaneNotificationPermission schedule(const GrowTimer&, const NotificationPreferences&) override {
        return OrvaneNotificationPermission::notRequested;
    }
    void cancelTimer(const std::string&) override {}
    void setResetNotification(const std::string&, const std::string&, RoutineCadence, std::optional<std::int64_t>, bool,
                              const NotificationPreferences&) override {}
    void postMissedResetNotification(const std::string&, const std::string&, RoutineCadence,
                                     const NotificationPreferences&) override {}
    void postImmediateNotification(const std::string& title, const std::string& body,
                                   const NotificationPreferences&) override {
        // Throws before recording, so a refused notice leaves no trace in the list.
        if (refuses) {
            throw std::runtime_error("the notification service is gone");
        }
        // Title and body are joined with a colon, so one comparison covers both.
        posted.push_back(title + ": " + body);
    }
    std::vector<std::string> posted;
    bool refuses = false;
};

class NotificationsModelTest : public ::testing::Test {
protected:
    // One reload step: the companion lists now show `newest` first.
    void reload(const std::string& profileID, std::optional<DeathRecord> newest) {
        // An absent death gives an empty list, not an unchanged one. The list has to be set before
        // the notice check, which looks at the companion's current deaths.
        std::vector<DeathRecord> list;
        if (newest) {
            list.push_back(*newest);
        }
        companion.deaths.set(std::move(list));
        notifications.noteNewDeathIfNeeded(profileID);
    }

    static DeathRecord death(std::string id, std::optional<std::string> location) {
        // Only the id and the place matter here; the braces give the remaining fields defined
        // values.
        DeathRecord record{};
        record.id = std::move(id);
        record.location = std::move(location);
        return record;
    }

    SubModelHarness harness;
    ProfilesModel profiles{harness.context, {}};
    ContentModel content{harness.context};
    CompanionModel companion{harness.context, profiles, content, {}};
    std::shared_ptr<RecordingScheduler> scheduler = std::make_shared<RecordingScheduler>();
    NotificationsModel notifications{harness.context, companion, scheduler};
};

TEST_F(NotificationsModelTest, OnlyANewDeathOfTheSameProfilePostsTheNotice) {
    struct Step {
        const char* name;
        const char* profileID;
        std::optional<DeathRecord> newest;
        std::optional<std::string> notice;
    };
    // The steps build on each other. For p2, d3 is only remembered on the switch, an empty list
    // posts nothing, and d4 then counts as new. The return to p1 with d5 stays silent although p1
    // was seen before, because the profile differs from that of the previous reload.
    const std::vector<Step> steps = {
        {"the first reload only remembers", "p1", death("d1", "Varrock"), std::nullopt},
        {"the same death again", "p1", death("d1", "Varrock"), std::nullopt},
        {"a new death", "p1", death("d2", "Lumbridge Swamp"),
         "You died: You died at Lumbridge Swamp. Orvane RS has your grave assistant ready."},
        {"a switch to another profile", "p2", death("d3", "Falador"), std::nullopt},
        {"no deaths in the list", "p2", std::nullopt, std::nullopt},
        {"a new death without a place", "p2", death("d4", std::nullopt),
         "You died: You died at an unknown location. Orvane RS has your grave assistant ready."},
        {"back to the first profile", "p1", death("d5", "Zanaris"), std::nullopt},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Cleared for every step, so each expectation covers that step's notice alone.
        scheduler->posted.clear();
        reload(step.profileID, step.newest);
        EXPECT_EQ(scheduler->posted, step.notice ? std::vector<std::string>{*step.notice} : std::vector<std::string>{});
    }
}

TEST_F(NotificationsModelTest, ARefusedNoticeDoesNotStopTheReload) {
    // The first reload only sets the starting point; without it d2 would not be a new death and
    // nothing would be refused.
    reload("p1", death("d1", "Varrock"));
    scheduler->refuses = true;
    EXPECT_NO_THROW(reload("p1", death("d2", "Varrock")));
    // The death counts as seen: a later reload does not post it again.
    scheduler->refuses = false;
    reload("p1", death("d2", "Varrock"));
    EXPECT_TRUE(scheduler->posted.empty());
}

}  // namespace
}  // namespace orvane
