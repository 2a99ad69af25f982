/*
 * Stands in for the settings model so that page tests need no listener, store or profile database.
 * Readers hand out references to public fields, which a test sets directly to put the page in a
 * given state. Requests from the page end up in vectors and counters, and a few simple toggles
 * also publish the new value. Callbacks for slow operations wait in queues until the test calls
 * the matching finish method, which lets it look at the page while work is still pending.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "features/settings/SettingsPageModel.h"

namespace orvane::testing {

// Published values a test sets by hand; operations are recorded, not run.
class FakeSettingsPageModel final : public SettingsPageModel {
public:
    // Returns the field itself, so a value the test sets on listenerEnabled is the one the page
    // observes. The other Published readers work the same way.
    Published<bool>& isDinkListenerEnabled() override { return listenerEnabled; }
    Published<std::uint16_t>& dinkListenerPort() override { return storedPort; }
    Published<bool>& isDinkEventMediaEnabled() override { return mediaEnabled; }
    Published<bool>& hasReceivedFirstDinkEvent() override { return firstEventReceived; }
    Published<bool>& showsFirstDinkEventCelebration() override { return celebrating; }
    // Publishes straight away, so the page sees its own change come back without help from the
    // test.
    void setDinkListenerEnabled(bool enabled) override { listenerEnabled.set(enabled); }
    // Recorded without publishing: after a request for 5000, portsSet holds 5000 while storedPort
    // still reads 48631. A test that needs the new port shown sets storedPort itself.
    void setDinkListenerPort(std::uint16_t port) override { portsSet.push_back(port); }
    void setDinkEventMediaEnabled(bool enabled) override { mediaEnabled.set(enabled); }
    void dismissFirstDinkEventCelebration() override { celebrating.set(false); }

    Published<bool>& isListening() override { return listening; }
    // The port being listened on is a separate field from the stored one, so a test can make the
    // two differ.
    Published<std::uint16_t>& listenerPort() override { return port; }
    Published<std::optional<std::string>>& listenerError() override { return error; }
    Published<std::optional<Instant>>& lastDinkEventAt() override { return lastDink; }
    Published<std::optional<Instant>>& lastConnectEventAt() override { return lastConnect; }
    // The URL is a plain string, so changing dinkURL notifies nobody. A test changes the field
    // first and then raises urlsChanged, or the page would read the old text.
    std::string dinkWebhookURL() const override { return dinkURL; }
    std::optional<std::string> dinkTokenKeptIn() const override { return tokenKeptIn; }
    std::string connectWebhookURL() const override { return connectURL; }
    Signal<>& webhookURLsChanged() override { return urlsChanged; }
    void restartListener() override { ++listenerRestarts; }
    // Only counts the request. The URL stays as it was until the test replaces it.
    void regenerateDinkToken() override { ++dinkRegenerations; }
    void regenerateConnectToken() override { ++connectRegenerations; }

    // The first lookup of a category creates its entry with a default-constructed value.
    // References into a std::map stay valid as entries are added, so the page can hold on to this
    // one while other categories are looked up.
    Published<bool>& connectCategoryEnabled(ConnectEventCategory category) override { return categories[category]; }
    void setConnectCategory(ConnectEventCategory category, bool enabled) override { categories[category].set(enabled); }
    Published<bool>& isImportingConnectFile() override { return importing; }
    Published<std::optional<std::string>>& connectImportStatus() override { return importStatus; }
    Published<std::optional<std::string>>& connectPostIssue() override { return postIssue; }
    // Keeps the path without opening it. The importing flag and the status text do not move, so
    // the test plays the import's progress by setting them.
    void importConnectFile(const std::filesystem::path& path) override { imports.push_back(path); }

    // A fixed path used as text; nothing here reads or creates it.
    std::filesystem::path journalFile() const override { return "/home/player/.runelite/orvane-rs/events.ndjson"; }
    Published<bool>& isJournalWatching() override { return watching; }
    Published<std::optional<std::string>>& journalError() override { return journalProblem; }
    Published<std::optional<Instant>>& lastJournalEventAt() override { return lastJournal; }
    void restartJournalWatcher() override { ++journalRestarts; }

    std::vector<SourceAttribution> contentPackSources() const override { return packSources; }

    Published<std::vector<PlayerProfile>>& profiles() override { return profileList; }
    std::vector<PlayerProfile> activeProfiles() const override { return withArchived(false); }
    std::vector<PlayerProfile> archivedProfiles() const override { return withArchived(true); }
    std::optional<std::string> activeProfileID() const override {
        // The first profile marked active wins, and its archived flag is not looked at. With no
        // active profile, or an empty list, the result is empty.
        for (const auto& profile : profileList()) {
            if (profile.isActive) {
                return profile.id;
            }
        }
        return std::nullopt;
    }
    void createProfile(std::string name, std::optional<std::string> rsn, AccountType type,
                       std::function<void()> finished) override {
        // The new profile is not added to profileList, so a test that expects it on the page has
        // to publish a new list, usually before it calls finishPending.
        creations.push_back({std::move(name), std::move(rsn), type});
        pendingFinishes.push_back(std::move(finished));
    }
    // Takes no callback, so finishPending has nothing to answer for a switch.
    void switchProfile(const std::string& id) override { switches.push_back(id); }
    void renameProfile(const std::string& id, std::string name, std::function<void()> finished) override {
        // The id is copied and the name moved, so the record stays valid after the caller's
        // strings are gone.
        renames.emplace_back(id, std::move(name));
        pendingFinishes.push_back(std::move(finished));
    }
    void archiveProfile(const std::string& id, std::function<void()> finished) override {
        archives.push_back(id);
        pendingFinishes.push_back(std::move(finished));
    }
    // Answers every operation still waiting, as the model does when it returns.
    void finishPending() {
        // The queue is emptied before any callback runs, because a callback may start another
        // operation and so append to it. With two waiting, if the first starts a third, this call
        // runs two and the third waits for the next call. Looping over the member directly could
        // leave the loop with invalid iterators.
        auto waiting = std::move(pendingFinishes);
        pendingFinishes.clear();
        for (auto& finished : waiting) {
            finished();
        }
    }

    Published<AccountType>& accountType() override { return type; }
    // Recorded only, unlike the recommendation style below, which is published at once.
    void setActiveProfileAccountType(AccountType value) override { typesSet.push_back(value); }
    Published<RecommendationStyle>& recommendationStyle() override { return style; }
    void setRecommendationStyle(RecommendationStyle value) override { style.set(value); }
    Published<bool>& isMenuBarExtraEnabled() override { return trayItem; }
    // The tray setting keeps its old value after a request, so a test can check what the page
    // shows before the change is confirmed.
    void setMenuBarExtraEnabled(bool enabled) override { trayItemRequests.push_back(enabled); }

    Published<bool>& notificationsEnabled() override { return notifying; }
    Published<std::string>& quietHoursStart() override { return quietStart; }
    Published<std::string>& quietHoursEnd() override { return quietEnd; }
    Published<OrvaneNotificationPermission>& notificationPermission() override { return permission; }
    void setNotificationsEnabled(bool enabled) override { notifyingRequests.push_back(enabled); }
    // Both ends arrive together and are stored as one pair, start first. The published hours stay
    // unchanged.
    void setQuietHours(std::string start, std::string end) override {
        quietHoursSent.emplace_back(std::move(start), std::move(end));
    }

    Published<std::vector<FactObservation>>& quarantinedFacts() override { return quarantined; }
    // The fact stays in the quarantined list after it is accepted or rejected. A test that expects
    // its row to go publishes a shorter list.
    void acceptQuarantinedFact(const FactObservation& observation) override { accepted.push_back(observation); }
    void rejectQuarantinedFact(const FactObservation& observation) override { rejected.push_back(observation); }
    // Returned by reference and not published, so the catalogue should be filled before the page
    // reads it and left alone while the page holds the reference.
    const std::vector<AssumedUnlockEntry>& assumedUnlocks() override { return unlockCatalogue; }
    Published<std::map<std::string, bool>>& unlockOwnership() override { return owned; }
    // Logs the slug with the wanted state and leaves the ownership map alone, so repeated requests
    // for one slug all show up in order.
    void setUnlockOwned(const std::string& slug, bool value) override { ownershipRequests.emplace_back(slug, value); }

    Published<DiagnosticsSnapshot>& diagnosticsSnapshot() override { return snapshot; }
    Published<std::vector<RawPlayerEvent>>& recentEvents() override { return events; }
    Published<std::vector<UnmatchedRSNSummary>>& recentUnknownRSNs() override { return unknownNames; }
    // Answered by `finishRebuild`, as the model does once the store returns.
    void rebuildMistakeEvents(std::function<void(MistakeRebuildOutcome)> finished) override {
        // Rebuilds have their own queue, so finishPending does not answer them.
        pendingRebuilds.push_back(std::move(finished));
    }
    void finishRebuild(MistakeRebuildOutcome outcome) {
        // Every waiting rebuild gets the same outcome. Taking the queue first lets a callback ask
        // for another rebuild, which then waits for the next call.
        auto waiting = std::move(pendingRebuilds);
        pendingRebuilds.clear();
        for (auto& finished : waiting) {
            finished(outcome);
        }
    }
    std::string makeDebugReport(bool includeRSN) override {
        reportRequests.push_back(includeRSN);
        // The inner parentheses matter, since + binds tighter than ?: and the joined text would
        // otherwise become the condition. With the name included the second line reads "Active
        // RSN: Zezima", and without it "Active RSN: [redacted]".
        return "Orvane RS debug report\nActive RSN: " + (includeRSN ? activeRSN : std::string("[redacted]"));
    }
    void createProfileForUnknownRSN(const std::string& rsn) override { createdFor.push_back(rsn); }
    void ignoreUnknownRSN(const std::string& rsn) override { ignored.push_back(rsn); }

    Published<std::optional<Instant>>& lastBackupDate() override { return lastBackup; }
    // Time stands still until the test moves clockNow, so dates worked out from it are repeatable.
    Instant now() const override { return clockNow; }
    std::string exportData(Instant at) override {
        // Logged before the store check, so a failed export still counts as an attempt.
        exportTimes.push_back(at);
        if (!hasStore) {
            throw std::runtime_error("The application data directory is unavailable.");
        }
        return exportBytes;
    }
    std::optional<std::filesystem::path> backupDirectory() const override {
        // The switch that makes exportData throw gives an empty result here, so one flag covers
        // both signs of a missing store. With a store the result has a value even if backupFolder
        // was never set, and is then an empty path.
        if (!hasStore) {
            return std::nullopt;
        }
        return backupFolder;
    }
    // Run at once, or held until `finishBackground` while `holdBackground`.
    void runInBackground(std::function<void()> work, std::function<void()> done) override {
        // By default work and then done finish before this returns, so a test sees the result
        // right after the click.
        if (!holdBackground) {
            work();
            return done();
        }
        heldBackground.emplace_back(std::move(work), std::move(done));
    }
    // Runs what was held so far (not what that queues in turn).
    void finishBackground() {
        // Each pair runs work before done, in the order queued. Taking the queue first keeps the
        // loop valid when a callback queues more.
        auto held = std::move(heldBackground);
        heldBackground.clear();
        for (auto& [work, done] : held) {
            work();
            done();
        }
    }
    // Setting this back to false does not release what is already held; that still needs
    // finishBackground.
    bool holdBackground = false;
    std::vector<std::pair<std::function<void()>, std::function<void()>>> heldBackground;

    // Answered by `finishImport`.
    void commitImport(std::vector<PlayerImportPlan> plans, std::function<void(ImportOutcome)> finished) override {
        // The plans stay in committedPlans after the import is answered, while the callback is
        // dropped once it has run.
        committedPlans.push_back(std::move(plans));
        pendingImports.push_back(std::move(finished));
    }
    void finishImport(ImportOutcome outcome) {
        // Passes the same outcome to each waiting import, and does nothing if none was started.
        auto waiting = std::move(pendingImports);
        pendingImports.clear();
        for (auto& finished : waiting) {
            finished(outcome);
        }
    }

    Published<DiagnosticsSnapshot> snapshot;
    Published<std::vector<RawPlayerEvent>> events;
    Published<std::vector<UnmatchedRSNSummary>> unknownNames;
    std::vector<std::function<void(MistakeRebuildOutcome)>> pendingRebuilds;
    std::vector<bool> reportRequests;
    std::string activeRSN = "Zezima";
    std::vector<std::string> createdFor;
    std::vector<std::string> ignored;
    Published<std::optional<Instant>> lastBackup;
    Instant clockNow{};
    // Cleared by a test to act as if the data directory could not be reached.
    bool hasStore = true;
    std::string exportBytes = R"({"format_version":1})";
    std::vector<Instant> exportTimes;
    std::filesystem::path backupFolder;
    std::vector<std::vector<PlayerImportPlan>> committedPlans;
    std::vector<std::function<void(ImportOutcome)>> pendingImports;

    // The listener starts switched on but not yet listening, so a test that wants the running
    // state has to set listening as well.
    Published<bool> listenerEnabled{true};
    Published<std::uint16_t> storedPort{48631};
    Published<bool> mediaEnabled{true};
    Published<bool> firstEventReceived{false};
    Published<bool> celebrating{false};
    Published<bool> listening{false};
    Published<std::uint16_t> port{48631};
    Published<std::optional<std::string>> error;
    Published<std::optional<Instant>> lastDink;
    Published<std::optional<Instant>> lastConnect;
    std::string dinkURL = "Token unavailable";
    std::optional<std::string> tokenKeptIn;
    std::string connectURL = "Token unavailable";
    Signal<> urlsChanged;
    // Starts empty and fills as categories are looked up, so its size tells which were asked for
    // and not how many exist.
    std::map<ConnectEventCategory, Published<bool>> categories;
    Published<bool> importing{false};
    Published<std::optional<std::string>> importStatus;
    Published<std::optional<std::string>> postIssue;
    Published<bool> watching{false};
    Published<std::optional<std::string>> journalProblem;
    Published<std::optional<Instant>> lastJournal;
    std::vector<SourceAttribution> packSources;

    Published<std::vector<PlayerProfile>> profileList;
    Published<AccountType> type{AccountType::main};
    Published<RecommendationStyle> style{RecommendationStyle::efficient};
    Published<bool> trayItem{true};
    Published<bool> notifying{true};
    Published<std::string> quietStart{"22:00"};
    Published<std::string> quietEnd{"07:00"};
    Published<OrvaneNotificationPermission> permission{OrvaneNotificationPermission::allowed};
    Published<std::vector<FactObservation>> quarantined;
    std::vector<AssumedUnlockEntry> unlockCatalogue;
    Published<std::map<std::string, bool>> owned;

    // Holds the arguments of one createProfile call in the order they are given, which the braced
    // push relies on.
    struct Creation {
        std::string name;
        std::optional<std::string> rsn;
        AccountType type;
    };
    std::vector<Creation> creations;
    std::vector<std::string> switches;
    std::vector<std::pair<std::string, std::string>> renames;
    std::vector<std::string> archives;
    // Shared by create, rename and archive, so one finishPending call answers all three kinds in
    // the order they were made.
    std::vector<std::function<void()>> pendingFinishes;
    std::vector<AccountType> typesSet;
    std::vector<bool> trayItemRequests;
    std::vector<bool> notifyingRequests;
    std::vector<std::pair<std::string, std::string>> quietHoursSent;
    std::vector<FactObservation> accepted;
    std::vector<FactObservation> rejected;
    std::vector<std::pair<std::string, bool>> ownershipRequests;

    // These records and counters only grow, so a test that checks a second action has to allow for
    // the first.
    std::vector<std::uint16_t> portsSet;
    std::vector<std::filesystem::path> imports;
    int listenerRestarts = 0;
    int dinkRegenerations = 0;
    int connectRegenerations = 0;
    int journalRestarts = 0;

private:
    // Copies the matching profiles in list order. With archived flags false, true, false, asking
    // for false gives the first and third. The result is a snapshot that does not follow later
    // changes to profileList.
    std::vector<PlayerProfile> withArchived(bool archived) const {
        std::vector<PlayerProfile> kept;
        std::ranges::copy_if(profileList(), std::back_inserter(kept),
                             [archived](const PlayerProfile& profile) { return profile.isArchived == archived; });
        return kept;
    }
};

}  // namespace orvane::testing
