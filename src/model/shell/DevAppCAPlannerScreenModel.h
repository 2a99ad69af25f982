#pragma once

#include <vector>

#include "features/codex/CAPlannerScreenModel.h"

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
    Signal<> changed_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
