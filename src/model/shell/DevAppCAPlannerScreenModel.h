#pragma once

#include <vector>

#include "features/codex/CAPlannerScreenModel.h"
#include "model/content/ContentSearchLane.h"

namespace orvane {

class DevAppModel;

// The planner screen's view of the application model.
class DevAppCAPlannerScreenModel final : public CAPlannerScreenModel {
public:
    explicit DevAppCAPlannerScreenModel(DevAppModel& model);

    CAPlannerModel& planner() override;
    CAPlannerScreenInput input() const override;
    std::optional<std::string> companionIssue() const override;
    std::optional<std::string> completionNotice() const override;
    Task<std::vector<GameSearchResult>> searchContent(std::string text, std::int64_t limit) override;
    Task<void> toggleCompleted(std::string taskID) override;
    Published<std::optional<WikiPageRequest>>& wikiPageRequest() override;
    Signal<>& changed() override { return changed_; }

private:
    DevAppModel& model_;
    // The planner searches on every keystroke: never behind the worker's jobs.
    ContentSearchLane searches_;
    Signal<> changed_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
