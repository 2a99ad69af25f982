#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/codex/BossReadinessAssessment.h"
#include "features/codex/DryStreakInsight.h"
#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "records/content/GameBoss.h"
#include "records/content/GameDiary.h"
#include "records/content/GameDiaryTask.h"
#include "records/content/GameItem.h"
#include "records/content/GameQuest.h"
#include "records/content/GameSearchResult.h"
#include "records/facts/ResolvedFact.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/teaching/GameGuide.h"
#include "records/wiki/WikiPageRequest.h"

namespace orvane {

class CAPlannerScreenModel;
class NotesModel;
class TeachingLibraryModel;
class WikiPictureCache;

// What the codex library page, its sections and its sheets read of the
// application model and ask of it. Main thread only; operations never throw.
class CodexLibraryModel {
public:
    virtual ~CodexLibraryModel() = default;

    virtual const std::vector<GameItem>& items() const = 0;
    virtual const std::vector<GameBoss>& bosses() const = 0;
    virtual const std::vector<GameQuest>& quests() const = 0;
    virtual const std::vector<GameDiary>& diaries() const = 0;
    virtual const std::vector<GameDiaryTask>& diaryTasks() const = 0;
    virtual const std::vector<GameGuide>& guides() const = 0;
    virtual const std::map<std::string, ResolvedFact>& questCompletionFacts() const = 0;
    virtual const std::map<std::string, ResolvedFact>& diaryTaskCompletionFacts() const = 0;
    // Whole diaries reported done, by diary slug.
    virtual const std::map<std::string, ResolvedFact>& diaryCompletionFacts() const = 0;
    virtual const std::optional<HiscoreSnapshot>& currentSnapshot() const = 0;
    // Synced kill counts by boss slug.
    virtual const std::map<std::string, std::int64_t>& bossKillCounts() const = 0;
    virtual std::optional<std::string> launchIssue() const = 0;
    virtual bool isBootstrapping() const = 0;
    virtual std::optional<Instant> contentGeneratedAt() const = 0;
    // The model's note on the last write (a failure, or a cleared mark waiting for review).
    virtual std::optional<std::string> companionIssue() const = 0;
    // The note on the player's last completion change here (not a failure).
    virtual std::optional<std::string> completionNotice() const { return std::nullopt; }
    // The wiki's host, named in the attribution footer.
    virtual std::string wikiHost() const = 0;

    // The palette's request; the page clears it once handled.
    virtual Published<std::optional<GameSearchResult>>& requestedCodexEntity() = 0;
    virtual Published<std::optional<WikiPageRequest>>& wikiPageRequest() = 0;

    // The content pack's full-text search; no hits without a pack or on failure.
    virtual Task<std::vector<GameSearchResult>> searchContent(std::string text, std::int64_t limit) = 0;
    // Flip the manual completion and reload the completion maps.
    virtual Task<void> toggleQuestCompleted(std::string slug) = 0;
    virtual Task<void> toggleDiaryTaskCompleted(std::string id) = 0;

    // The boss sheet's insights, from the model's own kill-count resolution.
    virtual std::vector<DryStreakInsight> dryStreakInsights(const GameBoss& boss) const = 0;
    virtual std::optional<BossReadinessAssessment> readiness(const GameBoss& boss) const = 0;

    // The hosted sections' models; none shows an empty state in their place.
    virtual CAPlannerScreenModel* caPlannerScreenModel() { return nullptr; }
    virtual TeachingLibraryModel* teachingLibraryModel() { return nullptr; }
    virtual NotesModel* notesModel() { return nullptr; }
    // Where the cards' wiki pictures are kept; none: cards show their glyphs.
    virtual std::shared_ptr<WikiPictureCache> pictureCache() { return nullptr; }

    // Announced after anything above changed.
    virtual Signal<>& changed() = 0;
};

}  // namespace orvane
