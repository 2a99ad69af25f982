#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "arena/ArenaSpriteLibrary.h"
#include "features/practice/DrillScreenModel.h"
#include "foundation/ManualExecutor.h"
#include "practice/DrillPracticeScreen.h"
#include "practice/MissingJadClientRuntimeHost.h"
#include "practice/PlainArenaViewFactory.h"
#include "practice/PracticePanelFixture.h"
#include "support/RecordingRenderResourceFactory.h"
#include "support/ScriptedArenaModelSource.h"

namespace orvane::testing {

// The application model as the drill screen sees it: plain lists, and a
// save that answers once the test drains `main`.
class FakeDrillScreenModel final : public DrillScreenModel {
public:
    explicit FakeDrillScreenModel(ManualExecutor& main) : main_(main) {}

    std::optional<std::string> activeProfileID() const override { return profile; }
    std::vector<GameItem> items() const override { return itemList; }
    std::vector<GameItemStats> itemStats() const override { return stats; }
    std::vector<DpsLoadoutPreset> presets() const override { return presetList; }
    Task<void> reloadPresets(std::optional<std::string> profileID) override {
        reloadedFor.push_back(profileID);
        co_return;
    }
    // Returns nothing on success and the reason as text on failure.
    Task<std::optional<std::string>> saveDrillAndReview(SimResult result) override {
        co_await resumeOn(main_);
        // Looked at only after the wait, so a test can still change the outcome until it drains
        // main.
        if (failure) {
            co_return failure;
        }
        // Stored before changed_ is emitted, so listeners already find the new result.
        stored.push_back(std::move(result));
        changed_.emit();
        co_return std::nullopt;
    }
    Signal<>& changed() override { return changed_; }

    std::optional<std::string> profile = "profile-1";
    std::vector<GameItem> itemList;
    std::vector<GameItemStats> stats;
    std::vector<DpsLoadoutPreset> presetList;
    std::optional<std::string> failure;
    std::vector<SimResult> stored;
    std::vector<std::optional<std::string>> reloadedFor;

private:
    ManualExecutor& main_;
    Signal<> changed_;
};

// Answers the models the test names as failed, at once or once `later` runs.
inline Task<std::map<std::string, ArenaModelError>> drillFixturePrewarm(std::set<std::string> failing,
                                                                        std::vector<std::string> names,
                                                                        std::vector<std::string>* asked,
                                                                        Executor* later) {
    // The names are taken by value because they must survive this wait. The two pointers are not
    // copied in depth, so what they point to must outlive the task.
    if (later != nullptr) {
        co_await resumeOn(*later);
    }
    std::map<std::string, ArenaModelError> errors;
    // Only names both requested and listed as failing give an error: asking for a and c with a and
    // b failing reports a alone.
    for (const std::string& name : names) {
        if (failing.contains(name)) {
            errors.emplace(name, ArenaModelError::modelNotFound(name, "the fixture"));
        }
    }
    *asked = std::move(names);
    // The request replaces the earlier list and does not extend it, so prewarmed holds the latest
    // finished request.
    co_return errors;
}

// A drill screen over a fake model, the plain arena view with a scene
// controller on the recording factory, and a session on the fake clock.
class DrillScreenFixture {
public:
    explicit DrillScreenFixture(DrillScenarioDefinition scenario, std::int64_t hitpoints = 99)
        : model(main), sprites(panels.uiRoot()), source(main), views(factory, panels.clock) {
        // The fixed seed 7 is the one a client runtime host receives for this session.
        session = std::make_unique<DrillSessionModel>(std::move(scenario), 7, hitpoints, 70, 0, false, panels.clock,
                                                      panels.timer, panels.sound);
    }

    // A content drill of the built pack: six Jads, so impacts come quickly.
    static DrillScenarioDefinition multiJad() {
        // Loaded once per test process. Callers get a copy, so a test can change the slug or
        // actors without affecting others.
        static const auto scenarios =
            DrillScenarioCatalog::loadFromBundledDatabase(std::filesystem::path(ORVANE_BUILT_GAME_DB));
        for (const auto& scenario : scenarios) {
            if (scenario.slug == "multi-jad-6") {
                return scenario;
            }
        }
        throw std::runtime_error("multi-jad-6 is not in the built pack");
    }

    DrillPracticeScreen& open() {
        DrillArenaResources resources{source,
                                      factory,
                                      [this](std::vector<std::string> names) {
                                          // Reads failingModels and deferPrewarm when the screen
                                          // asks, not when open() runs.
                                          return drillFixturePrewarm(failingModels, std::move(names), &prewarmed,
                                                                     deferPrewarm ? &main : nullptr);
                                      },
                                      std::nullopt,
                                      [this](const ArenaAudioSource& sound) { sounds.push_back(sound); },
                                      &sprites};
        // The new screen is built before the old one is released, so a test that needs the old one
        // gone first must reset it.
        screen = std::make_unique<DrillPracticeScreen>(model, *session, defaults, std::move(resources), views, *host);
        screen->resize(1400, 1100);
        return *screen;
    }

    ManualExecutor main;
    PracticePanelFixture panels;
    FakeDrillScreenModel model;
    UserDefaults defaults;
    ArenaSpriteLibrary sprites;
    RecordingRenderResourceFactory factory;
    ScriptedArenaModelSource source;
    PlainArenaViewFactory views;
    MissingJadClientRuntimeHost jadHost;
    // Points at the fixture's own host until a test redirects it. It must not be null when open()
    // runs.
    JadClientRuntimeHost* host = &jadHost;
    std::set<std::string> failingModels;
    bool deferPrewarm = false;
    std::vector<std::string> prewarmed;
    std::vector<ArenaAudioSource> sounds;
    // The screen refers to this session, so it must be reset before the session is replaced.
    std::unique_ptr<DrillSessionModel> session;
    std::unique_ptr<DrillPracticeScreen> screen;
};

}  // namespace orvane::testing
