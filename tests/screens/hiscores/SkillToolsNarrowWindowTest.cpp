#include <QApplication>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <functional>

#include "features/hiscores/PreviewSkillToolsModel.h"
#include "features/tools/ToolsSectionChoice.h"
#include "foundation/UserDefaults.h"
#include "screens/hiscores/PrayerDrainView.h"
#include "screens/hiscores/XPToTargetView.h"
#include "screens/tools/ToolsTabView.h"
#include "support/ScrollPageCuts.h"
#include "ui/FoldingRow.h"

namespace orvane {
namespace {

// Each skill tool as the Tools tab shows it: at the narrowest window its row
// of fields stacks and a long result goes under its label, so the page only
// scrolls up and down; wide again the fields sit side by side as before.
TEST(SkillToolsNarrowWindow, AtTheNarrowestWindowNothingRunsPastTheRightEdge) {
    struct Page {
        ToolsSection section;
        const char* fields;
        std::function<QWidget*(SkillToolsModel&, QWidget*)> make;
    };
    const Page pages[] = {
        {ToolsSection::xpToTarget, "tools.xpToTarget.fields",
         [](SkillToolsModel& model, QWidget* parent) { return new XPToTargetView(model, parent); }},
        {ToolsSection::prayerDrain, "tools.prayerDrain.fields",
         [](SkillToolsModel& model, QWidget* parent) { return new PrayerDrainView(model, parent); }},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.fields);
        PreviewSkillToolsModel model;
        UserDefaults defaults;
        ToolsSectionChoice::choose(defaults, page.section);
        ToolsTabView tab(defaults, [&](ToolsSection section, QWidget* parent) -> QWidget* {
            return section == page.section ? page.make(model, parent) : nullptr;
        });
        tab.resize(1280, 800);
        tab.show();
        QApplication::processEvents();
        ASSERT_NE(tab.toolScreen(), nullptr);
        auto* scroll = tab.toolScreen()->findChild<QScrollArea*>();
        auto* fields = tab.toolScreen()->findChild<FoldingRow*>(QString::fromLatin1(page.fields));
        ASSERT_NE(scroll, nullptr);
        ASSERT_NE(fields, nullptr);

        for (const auto& [width, stacked] : {std::pair{1280, false}, std::pair{360, true}, std::pair{1280, false}}) {
            SCOPED_TRACE(width);
            tab.resize(width, 640);
            // Nested layouts settle a level per turn of the loop.
            for (int turn = 0; turn < 3; ++turn) {
                QApplication::processEvents();
            }
            EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
            const QStringList cuts = testing::scrollPageCuts(*scroll);
            EXPECT_TRUE(cuts.isEmpty()) << cuts.join(QStringLiteral("; ")).toStdString();
            EXPECT_EQ(fields->isStacked(), stacked);
        }
    }
}

}  // namespace
}  // namespace orvane
