/*
 * Serves the codex page from the application model's published content, completion facts and
 * player data. The constructor joins sixteen published values into changed_, so the page has one
 * signal to follow and reads the getters again when it fires. Toggles and searches return the
 * application model's tasks directly. The two request slots are handed out as published objects,
 * to be observed on their own because they do not feed changed_.
 */
#include "model/shell/DevAppCodexLibraryModel.h"

#include "features/wiki/WikiSupport.h"
#include "model/DevAppModel.h"

namespace orvane {

DevAppCodexLibraryModel::DevAppCodexLibraryModel(DevAppModel& model, CAPlannerScreenModel& planner,
                                                 TeachingLibraryModel& teaching, NotesModel& notes)
    : model_(model), planner_(planner), teaching_(teaching), notes_(notes) {
    // One generic lambda fits every value type below, as it drops the value and only signals.
    // Several changes in a row emit several times; nothing is merged here.
    const auto forward = [this](const auto&) { changed_.emit(); };
    connections_.push_back(model_.items.observe(forward));
    connections_.push_back(model_.bosses.observe(forward));
    connections_.push_back(model_.quests.observe(forward));
    connections_.push_back(model_.diaries.observe(forward));
    connections_.push_back(model_.diaryTasks.observe(forward));
    connections_.push_back(model_.guides.observe(forward));
    // The facts are observed beside the content lists, because a completion can change while the
    // quests and diaries themselves stay the same.
    connections_.push_back(model_.questCompletionFacts.observe(forward));
    connections_.push_back(model_.diaryTaskCompletionFacts.observe(forward));
    connections_.push_back(model_.diaryCompletionFacts.observe(forward));
    connections_.push_back(model_.currentSnapshot.observe(forward));
    connections_.push_back(model_.bossKillCounts.observe(forward));
    connections_.push_back(model_.launchIssue.observe(forward));
    connections_.push_back(model_.isBootstrapping.observe(forward));
    connections_.push_back(model_.contentGeneratedAt.observe(forward));
    connections_.push_back(model_.companionIssue.observe(forward));
    connections_.push_back(model_.completionNotice.observe(forward));
}

// The list getters return references to the application model's own storage, which spares a copy
// of whole content lists on each read. A caller that needs a stable list across a later update
// must copy it.
const std::vector<GameItem>& DevAppCodexLibraryModel::items() const { return model_.items(); }
// Shares ownership of the wiki model's cache, so the codex and the wiki use the same pictures.
std::shared_ptr<WikiPictureCache> DevAppCodexLibraryModel::pictureCache() { return model_.wikiModel().pictureCache(); }
const std::vector<GameBoss>& DevAppCodexLibraryModel::bosses() const { return model_.bosses(); }
const std::vector<GameQuest>& DevAppCodexLibraryModel::quests() const { return model_.quests(); }
const std::vector<GameDiary>& DevAppCodexLibraryModel::diaries() const { return model_.diaries(); }
const std::vector<GameDiaryTask>& DevAppCodexLibraryModel::diaryTasks() const { return model_.diaryTasks(); }
const std::vector<GameGuide>& DevAppCodexLibraryModel::guides() const { return model_.guides(); }

const std::map<std::string, ResolvedFact>& DevAppCodexLibraryModel::questCompletionFacts() const {
    return model_.questCompletionFacts();
}

const std::map<std::string, ResolvedFact>& DevAppCodexLibraryModel::diaryTaskCompletionFacts() const {
    return model_.diaryTaskCompletionFacts();
}

const std::map<std::string, ResolvedFact>& DevAppCodexLibraryModel::diaryCompletionFacts() const {
    return model_.diaryCompletionFacts();
}

// The optional itself is returned by reference, so an absent snapshot reaches the page as an empty
// optional.
const std::optional<HiscoreSnapshot>& DevAppCodexLibraryModel::currentSnapshot() const {
    return model_.currentSnapshot();
}

const std::map<std::string, std::int64_t>& DevAppCodexLibraryModel::bossKillCounts() const {
    return model_.bossKillCounts();
}

std::optional<std::string> DevAppCodexLibraryModel::launchIssue() const { return model_.launchIssue(); }
bool DevAppCodexLibraryModel::isBootstrapping() const { return model_.isBootstrapping(); }
std::optional<Instant> DevAppCodexLibraryModel::contentGeneratedAt() const { return model_.contentGeneratedAt(); }
std::optional<std::string> DevAppCodexLibraryModel::companionIssue() const { return model_.companionIssue(); }
std::string DevAppCodexLibraryModel::wikiHost() const { return std::string(WikiSupport::host); }

// Returned as a mutable published object, so the page can observe it as well as set it. A change
// here does not fire changed_.
Published<std::optional<GameSearchResult>>& DevAppCodexLibraryModel::requestedCodexEntity() {
    return model_.requestedCodexEntity;
}

Published<std::optional<WikiPageRequest>>& DevAppCodexLibraryModel::wikiPageRequest() { return model_.wikiPageRequest; }

Task<std::vector<GameSearchResult>> DevAppCodexLibraryModel::searchContent(std::string text, std::int64_t limit) {
    return model_.searchContent(std::move(text), limit);
}

Task<void> DevAppCodexLibraryModel::toggleQuestCompleted(std::string slug) {
    // Nothing is emitted here. The page hears of the outcome through the facts and notices
    // connected in the constructor, as it does for diary tasks.
    return model_.toggleQuestCompleted(std::move(slug));
}

Task<void> DevAppCodexLibraryModel::toggleDiaryTaskCompleted(std::string id) {
    return model_.toggleDiaryTaskCompleted(std::move(id));
}

std::vector<DryStreakInsight> DevAppCodexLibraryModel::dryStreakInsights(const GameBoss& boss) const {
    // Worked out by the application model on each call. Kill counts and the current snapshot are
    // both connected to changed_, so a page that asks again on that signal gets an answer for the
    // new numbers.
    return model_.dryStreakInsights(boss);
}

std::optional<BossReadinessAssessment> DevAppCodexLibraryModel::readiness(const GameBoss& boss) const {
    return model_.readiness(boss);
}

std::optional<std::string> DevAppCodexLibraryModel::completionNotice() const { return model_.completionNotice(); }

}  // namespace orvane
