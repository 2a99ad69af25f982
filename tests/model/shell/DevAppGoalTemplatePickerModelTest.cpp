#include <gtest/gtest.h>

#include "model/DevAppModel.h"
#include "model/shell/DevAppGoalTemplatePickerModel.h"
#include "support/DevAppModelHarness.h"

namespace orvane {
namespace {

// Without an active profile the model adds nothing and says nothing; the
// picker's adapter then answers a reason, so the sheet stays open with it.
TEST(GoalTemplatePickerAdapter, AnAddThatLandsNoGoalAnswersAReason) {
    testing::DevAppModelHarness harness;
    auto model = harness.makeModel(DevAppModelMode::testHost);
    DevAppGoalTemplatePickerModel picker(*model);
    GameGoalTemplate inferno;
    inferno.slug = "inferno";
    inferno.name = "Inferno";
    std::optional<std::optional<std::string>> answer;
    harness.run([](GoalTemplatePickerModel& p, GameGoalTemplate t,
                   std::optional<std::optional<std::string>>& out) -> Task<void> {
        auto add = p.addGoal(std::move(t));
        out = co_await add;
    }(picker, inferno, answer));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, std::optional<std::string>("The goal was not added: no profile is active."));
    EXPECT_TRUE(model->goals().empty());
}

}  // namespace
}  // namespace orvane
