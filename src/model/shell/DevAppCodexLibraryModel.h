/*
 * Declares the codex page's adapter, which joins the application model with three section models
 * that it borrows. Content is read through the application model, while the planner, teaching and
 * notes sections are reached through pointers to the borrowed models. The adapter's own state is
 * its signal and the connections that feed it.
 */
#pragma once

#include <vector>

#include "features/codex/CodexLibraryModel.h"

namespace orvane {

// A forward declaration is enough for the reference member; the source file includes the full
// definition.
class DevAppModel;

// The codex page's view of the application model; the hosted sections'
// models are the shell model's own.
class DevAppCodexLibraryModel final : public CodexLibraryModel {
public:
    // All four arguments are kept as references, so each must outlive this object.
    DevAppCodexLibraryModel(DevAppModel& model, CAPlannerScreenModel& planner, TeachingLibraryModel& teaching,
                            NotesModel& notes);

    // The references returned by these getters point into the application model and are not copies
    // held here.
    const std::vector<GameItem>& items() const override;
    const std::vector<GameBoss>& bosses() const override;
    const std::vector<GameQuest>& quests() const override;
    const std::vector<GameDiary>& diaries() const override;
    const std::vector<GameDiaryTask>& diaryTasks() const override;
    const std::vector<GameGuide>& guides() const override;
    const std::map<std::string, ResolvedFact>& questCompletionFacts() const override;
    const std::map<std::string, ResolvedFact>& diaryTaskCompletionFacts() const override;
    const std::map<std::string, ResolvedFact>& diaryCompletionFacts() const override;
    const std::optional<HiscoreSnapshot>& currentSnapshot() const override;
    const std::map<std::string, std::int64_t>& bossKillCounts() const override;
    std::optional<std::string> launchIssue() const override;
    bool isBootstrapping() const override;
    std::optional<Instant> contentGeneratedAt() const override;
    std::optional<std::string> companionIssue() const override;
    std::optional<std::string> completionNotice() const override;
    std::string wikiHost() const override;
    // Hands out the live slot, not its value, so the caller can write to it.
    Published<std::optional<GameSearchResult>>& requestedCodexEntity() override;
    Published<std::optional<WikiPageRequest>>& wikiPageRequest() override;
    Task<std::vector<GameSearchResult>> searchContent(std::string text, std::int64_t limit) override;
    Task<void> toggleQuestCompleted(std::string slug) override;
    Task<void> toggleDiaryTaskCompleted(std::string id) override;
    std::vector<DryStreakInsight> dryStreakInsights(const GameBoss& boss) const override;
    std::optional<BossReadinessAssessment> readiness(const GameBoss& boss) const override;
    // This and the next two never return null, as they take the address of a reference member. The
    // caller does not own the result.
    CAPlannerScreenModel* caPlannerScreenModel() override { return &planner_; }
    TeachingLibraryModel* teachingLibraryModel() override { return &teaching_; }
    NotesModel* notesModel() override { return &notes_; }
    std::shared_ptr<WikiPictureCache> pictureCache() override;
    Signal<>& changed() override { return changed_; }

private:
    DevAppModel& model_;
    CAPlannerScreenModel& planner_;
    TeachingLibraryModel& teaching_;
    NotesModel& notes_;
    Signal<> changed_;
    // Declared after changed_, so it is destroyed first, while the signal its callbacks emit still
    // exists.
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
