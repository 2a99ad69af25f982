/*
 * Serves the codex page from public fields that the caller fills by hand. Most overrides just
 * return a field, so a direct change shows on the next call, but listeners hear of it only after
 * publish. The toggles write their fact and emit the signal themselves, and searches and toggles
 * also leave a log behind.
 */
#pragma once

#include "features/codex/CodexLibraryModel.h"
#include "foundation/Executor.h"

namespace orvane {

// The codex page's model over plain lists, for tests, galleries and
// benchmarks: searches answer `hits` (or match names when unset), toggles
// write manual facts into the maps at once.
class PreviewCodexLibraryModel final : public CodexLibraryModel {
public:
    // The getters return these lists by reference, so adding to or replacing a list can invalidate
    // references and iterators into its elements that a reader still holds.
    std::vector<GameItem> itemList;
    std::vector<GameBoss> bossList;
    std::vector<GameQuest> questList;
    std::vector<GameDiary> diaryList;
    std::vector<GameDiaryTask> diaryTaskList;
    std::vector<GameGuide> guideList;
    // Keyed by quest slug, with a valueJSON of "true" meaning done to the toggle.
    std::map<std::string, ResolvedFact> questFacts;
    // Keyed by diary task id and written by toggleDiaryTaskCompleted.
    std::map<std::string, ResolvedFact> diaryFacts;
    // Kept apart from the task facts: toggling a task does not update it, so a finished diary has
    // to be entered here by hand.
    std::map<std::string, ResolvedFact> wholeDiaryFacts;
    std::optional<HiscoreSnapshot> snapshot;
    // Not linked to the insights or assessments below; changing a count recalculates neither.
    std::map<std::string, std::int64_t> killCounts;
    std::optional<std::string> launch;
    bool bootstrapping = false;
    std::optional<Instant> generatedAt;
    std::optional<std::string> issue;
    // Keyed by boss slug; a boss without an entry gets an empty list.
    std::map<std::string, std::vector<DryStreakInsight>> insights;
    // Keyed by boss slug; a boss without an entry has no assessment, which differs from one with a
    // score of 0.
    std::map<std::string, BossReadinessAssessment> assessments;
    // Handed out as a mutable reference, as is the wiki request, so the page and the caller work
    // on the same value and either can change it.
    Published<std::optional<GameSearchResult>> request;
    Published<std::optional<WikiPageRequest>> wikiRequest;
    // Holds the search texts in call order, blank ones included. This and the two toggle logs are
    // only appended to here, so a caller that reuses the model clears them itself.
    std::vector<std::string> searches;
    std::vector<std::string> toggledQuests;
    std::vector<std::string> toggledTasks;
    // The raw pointers to the planner, teaching and notes models are not owned: whoever sets one
    // keeps its target alive while the page may use it. Left unset, the getter returns null.
    CAPlannerScreenModel* planner = nullptr;
    TeachingLibraryModel* teaching = nullptr;
    // Shared ownership: the getter returns another shared pointer, so a holder keeps the cache
    // alive even after this model is gone.
    std::shared_ptr<WikiPictureCache> pictures;
    NotesModel* notes = nullptr;

    const std::vector<GameItem>& items() const override { return itemList; }
    const std::vector<GameBoss>& bosses() const override { return bossList; }
    const std::vector<GameQuest>& quests() const override { return questList; }
    const std::vector<GameDiary>& diaries() const override { return diaryList; }
    const std::vector<GameDiaryTask>& diaryTasks() const override { return diaryTaskList; }
    const std::vector<GameGuide>& guides() const override { return guideList; }
    const std::map<std::string, ResolvedFact>& questCompletionFacts() const override { return questFacts; }
    const std::map<std::string, ResolvedFact>& diaryTaskCompletionFacts() const override { return diaryFacts; }
    const std::map<std::string, ResolvedFact>& diaryCompletionFacts() const override { return wholeDiaryFacts; }
    const std::optional<HiscoreSnapshot>& currentSnapshot() const override { return snapshot; }
    const std::map<std::string, std::int64_t>& bossKillCounts() const override { return killCounts; }
    std::optional<std::string> launchIssue() const override { return launch; }
    bool isBootstrapping() const override { return bootstrapping; }
    std::optional<Instant> contentGeneratedAt() const override { return generatedAt; }
    std::optional<std::string> companionIssue() const override { return issue; }
    std::string wikiHost() const override { return "oldschool.runescape.wiki"; }
    Published<std::optional<GameSearchResult>>& requestedCodexEntity() override { return request; }
    Published<std::optional<WikiPageRequest>>& wikiPageRequest() override { return wikiRequest; }
    Task<std::vector<GameSearchResult>> searchContent(std::string text, std::int64_t limit) override;
    Task<void> toggleQuestCompleted(std::string slug) override;
    Task<void> toggleDiaryTaskCompleted(std::string id) override;
    std::vector<DryStreakInsight> dryStreakInsights(const GameBoss& boss) const override;
    std::optional<BossReadinessAssessment> readiness(const GameBoss& boss) const override;
    CAPlannerScreenModel* caPlannerScreenModel() override { return planner; }
    TeachingLibraryModel* teachingLibraryModel() override { return teaching; }
    NotesModel* notesModel() override { return notes; }
    std::shared_ptr<WikiPictureCache> pictureCache() override { return pictures; }
    Signal<>& changed() override { return changed_; }

    // Hits every search answers; unset, the search matches item and boss names.
    std::optional<std::vector<GameSearchResult>> hits;
    // When set, each search answers only once this executor runs it.
    Executor* searchGate = nullptr;
    // Tells the page the lists were changed by hand.
    void publish() { changed_.emit(); }

private:
    // Emitted by both toggles and by publish; writing a public field directly does not trigger it.
    Signal<> changed_;
};

}  // namespace orvane
