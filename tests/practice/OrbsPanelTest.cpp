/*
 * Checks the orbs by their rendered pixels, their accessible names and their buttons. Values go in
 * through setValues and actions through the toggle setters; an orb has a button while it has an
 * action. The colours compared come from the flat sprites the fixture writes and from the gold of
 * the ring.
 */
#include "practice/OrbsPanel.h"

#include <gtest/gtest.h>

#include <QTest>

#include "practice/PracticePanelFixture.h"

namespace orvane {
namespace {

using testing::PracticePanelFixture;
using Orb = OrbsPanel::Orb;

// The colour at the top of the orb, on its ring when there is one.
QColor orbTop(OrbsPanel& panel, Orb orb, int scale) {
    OrbRowWidget* row = panel.row(orb);
    const QImage image = row->grab().toImage();
    const QRect circle = row->orbRect();
    // Half the scale moves the sample inward from the orb's top edge, one pixel at scale 2, so
    // that it lands on the ring's stroke.
    return image.pixelColor(circle.center().x(), circle.top() + scale / 2);
}

TEST(OrbsPanel, PrayerOrbIsOnlyAButtonWithItsAction) {
    PracticePanelFixture fixture;
    ArenaSpriteLibrary library(fixture.uiRoot());
    OrbsPanel panel(&library, 2);
    // Quick prayers are on, yet no ring may show until a toggle is set below: state alone does not
    // ring this orb.
    panel.setValues({.hp = 99, .maxHP = 99, .prayerPoints = 43, .maxPrayerPoints = 70, .quickPrayersOn = true});
    EXPECT_TRUE(panel.unavailableMessage().isEmpty());
    EXPECT_EQ(panel.toggle(Orb::prayer), nullptr);
    EXPECT_FALSE(panel.row(Orb::prayer)->ringed());
    EXPECT_NE(orbTop(panel, Orb::prayer, 2), QColor(255, 215, 0));
    EXPECT_EQ(panel.row(Orb::prayer)->accessibleName(), "Prayer 43 of 70");

    int toggled = 0;
    panel.setQuickPrayerToggle([&] { ++toggled; });
    ASSERT_NE(panel.toggle(Orb::prayer), nullptr);
    EXPECT_EQ(panel.toggle(Orb::prayer)->toolTip(), "Toggle quick-prayers");
    EXPECT_EQ(orbTop(panel, Orb::prayer, 2), QColor(255, 215, 0));
    QTest::mouseClick(panel.toggle(Orb::prayer), Qt::LeftButton);
    EXPECT_EQ(toggled, 1);

    // An empty function withdraws the action, and the button has to go with it.
    panel.setQuickPrayerToggle({});
    EXPECT_EQ(panel.toggle(Orb::prayer), nullptr);
}

TEST(OrbsPanel, RunOrbRingAndHelpFollowRunning) {
    PracticePanelFixture fixture;
    ArenaSpriteLibrary library(fixture.uiRoot());
    OrbsPanel panel(&library, 2);
    int toggled = 0;
    panel.setRunToggle([&] { ++toggled; });
    // The values arrive after the toggle here, so the help text and the ring have to follow later
    // setValues calls as well.
    panel.setValues({.runEnergy = 50, .running = true});
    ASSERT_NE(panel.toggle(Orb::runEnergy), nullptr);
    EXPECT_EQ(panel.toggle(Orb::runEnergy)->toolTip(), "Switch to walk");
    EXPECT_TRUE(panel.row(Orb::runEnergy)->ringed());
    EXPECT_EQ(orbTop(panel, Orb::runEnergy, 2), QColor(255, 215, 0));

    panel.setValues({.runEnergy = 50, .running = false});
    EXPECT_EQ(panel.toggle(Orb::runEnergy)->toolTip(), "Switch to run");
    // The button stays while walking. For this orb the ring tells running from walking, not
    // whether there is an action.
    EXPECT_FALSE(panel.row(Orb::runEnergy)->ringed());
    QTest::mouseClick(panel.toggle(Orb::runEnergy), Qt::LeftButton);
    EXPECT_EQ(toggled, 1);
}

TEST(OrbsPanel, DrainCoverDarkensFromTheTop) {
    PracticePanelFixture fixture;
    ArenaSpriteLibrary library(fixture.uiRoot());
    OrbsPanel panel(&library, 1);
    // Hitpoints at 0 must be covered down past the middle. Special attack at 130 is over its
    // maximum, so it counts as full: no cover, and it reads 100 of 100.
    panel.setValues({.hp = 0, .maxHP = 99, .prayerPoints = 70, .maxPrayerPoints = 70, .specialAttack = 130});
    // The colour the fixture fills the orb sprites with, so a match means the pixel is drawn
    // undimmed.
    const QColor lit(40, 160, 40);
    for (const auto& [orb, covered] : {std::pair{Orb::hitpoints, true}, std::pair{Orb::specialAttack, false}}) {
        OrbRowWidget* row = panel.row(orb);
        const QImage image = row->grab().toImage();
        const QPoint middle = row->orbRect().center();
        // Compares two booleans: the covered orb's middle must differ from the sprite colour and
        // the full orb's middle must equal it.
        EXPECT_EQ(image.pixelColor(middle) == lit, !covered) << static_cast<int>(orb);
    }
    EXPECT_EQ(panel.row(Orb::hitpoints)->accessibleName(), "Hitpoints 0 of 99");
    EXPECT_EQ(panel.row(Orb::specialAttack)->accessibleName(), "Special attack 100 of 100");
}

TEST(OrbsPanel, WithoutArtTheNoteShows) {
    PracticePanelFixture fixture;
    ArenaSpriteLibrary missing(fixture.missingRoot());
    OrbsPanel panel(&missing, 2);
    EXPECT_EQ(panel.unavailableMessage(), "Arena assets not built — run make build");
    // Without art there are no rows at all, so row gives null and callers have to check it.
    EXPECT_EQ(panel.row(Orb::prayer), nullptr);
}

}  // namespace
}  // namespace orvane
