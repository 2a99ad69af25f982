#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/RootView.h"
#include "features/shell/PreviewShellModel.h"
#include "screens/plans/PlansView.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// The routines destination opens the Plans page over the shell's page model;
// the preview has a profile and no routines yet.
TEST(PlansPageDestination, TheRoutinesDestinationShowsThePlansPage) {
    PreviewShellModel model;
    RootView view(model);
    OrvaneTheme::applyScheme(&view, true);
    view.resize(1280, 800);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.setSelection(RootDestination::routines);
    QApplication::processEvents();
    auto* page = view.findChild<PlansView*>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->routinesDetail(), QStringLiteral("0 saved"));
    EXPECT_NE(page->emptyState(), nullptr);
    EXPECT_TRUE(page->customRoutineButton()->isEnabled());
}

}  // namespace
}  // namespace orvane
