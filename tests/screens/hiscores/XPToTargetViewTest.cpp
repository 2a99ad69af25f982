/*
 * Tests the XP target calculator through its named fields, labels and method panels. The fixture
 * prepares a small XP table and a snapshot, but each test decides whether the model gets the
 * snapshot, since several need the view without one. Choosing a skill, typing a value or setting a
 * new snapshot makes the view work out the remaining XP and its method panels again.
 */
#include "screens/hiscores/XPToTargetView.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QUrl>

#include <unicode/locid.h>

#include "features/hiscores/PreviewSkillToolsModel.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneEmptyState.h"

namespace orvane {
namespace {

// Grouped numbers read as en_US writes them while a test runs.
class XPTargetView : public ::testing::Test {
protected:
    // The default locale belongs to the whole process. It is saved in the initializer list, before
    // the body replaces it, so that the destructor can put the real one back and other tests keep
    // their number format.
    XPTargetView() : previous_(icu::Locale::getDefault()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("en", "US"), status);
        // Only three levels have an entry. Level 99, the view's starting target, is the one the
        // remaining XP below is counted from.
        model_.xpTable().set({{1, 0}, {99, 13'034'431}, {126, 188'884'740}});
        HiscoreSnapshot snapshot;
        snapshot.id = "snap";
        snapshot.skills = {{"Attack", std::nullopt, 97, 11'047'981}, {"Strength", std::nullopt, 99, 14'000'000}};
        snapshot_ = snapshot;
    }
    ~XPTargetView() override {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(previous_, status);
    }

    // The low rate is half the high one, so 60,000 gives a range of 30,000 to 60,000. Without
    // requirements a method is open to everyone.
    static GameTrainingMethod method(std::string id, std::string skill, std::int64_t high,
                                     std::map<std::string, std::int64_t> requirements = {}) {
        GameTrainingMethod made;
        // The id is copied here and moved into the name on the next line. Swapping the two would
        // leave the id with a moved-from string.
        made.id = id;
        made.name = std::move(id);
        made.skill = std::move(skill);
        made.xpHrLow = high / 2;
        made.xpHrHigh = high;
        made.requirements.skills = std::move(requirements);
        made.wikiURL = "https://oldschool.runescape.wiki/w/Example";
        return made;
    }

    // The marker for a missing label keeps it apart from a label that is there but empty.
    QString text(const QWidget& view, const char* name) const {
        auto* label = view.findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<none>");
    }
    QLineEdit* field(const QWidget& view, const char* name) const {
        return view.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    static void chooseSkill(const QWidget& view, const QString& skill) {
        auto* picker = view.findChild<OrvaneDropdown*>(QStringLiteral("tools.xpToTarget.skill"));
        QMenu menu;
        picker->populateMenu(menu);
        // A name that is not offered triggers nothing, so the view silently keeps its skill and
        // the checks that follow have to notice.
        for (QAction* action : menu.actions()) {
            if (action->text() == skill) {
                action->trigger();
            }
        }
    }

    icu::Locale previous_;
    PreviewSkillToolsModel model_;
    HiscoreSnapshot snapshot_;
};

TEST_F(XPTargetView, FillsCurrentXPFromTheSnapshotAndKeepsItForAMissingSkill) {
    model_.trainingMethods().set(
        {method("a", "Attack", 60'000), method("m", "Mining", 40'000), method("s", "Strength", 50'000)});
    model_.currentSnapshot().set(snapshot_);
    XPToTargetView view(model_);
    view.show();
    EXPECT_EQ(field(view, "tools.xpToTarget.currentXP")->text(), QStringLiteral("11047981"));
    EXPECT_EQ(field(view, "tools.xpToTarget.targetLevel")->text(), QStringLiteral("99"));
    // 13,034,431 for level 99 less the 11,047,981 of Attack leaves 1,986,450.
    EXPECT_EQ(text(view, "tools.xpToTarget.remaining"), QStringLiteral("1,986,450 XP remaining"));

    // Mining has a method but no row in the snapshot, so the skill changes while the XP of Attack
    // stays in the field.
    chooseSkill(view, QStringLiteral("Mining"));
    EXPECT_EQ(view.form().selectedSkill, "Mining");
    EXPECT_EQ(field(view, "tools.xpToTarget.currentXP")->text(), QStringLiteral("11047981"));
    chooseSkill(view, QStringLiteral("Strength"));
    EXPECT_EQ(field(view, "tools.xpToTarget.currentXP")->text(), QStringLiteral("14000000"));
    // Above the target: nothing left and every range at zero.
    EXPECT_EQ(text(view, "tools.xpToTarget.remaining"), QStringLiteral("0 XP remaining"));
    // Strength is already past the target at 14,000,000, and the difference stops at 0 instead of
    // going negative, so both ends of the range are 0.
    EXPECT_EQ(text(view, "hours"), QStringLiteral("~0.0\u20130.0 hours"));

    // A new snapshot refills the field.
    snapshot_.id = "newer";
    // Index 1 is Strength, the skill chosen above, so the field has to follow this row.
    snapshot_.skills[1].xp = 13'000'000;
    model_.currentSnapshot().set(snapshot_);
    EXPECT_EQ(field(view, "tools.xpToTarget.currentXP")->text(), QStringLiteral("13000000"));
}

TEST_F(XPTargetView, TargetXPSwapsWithTheLevelAndKeepsTheLevelText) {
    model_.trainingMethods().set({method("a", "Attack", 60'000)});
    XPToTargetView view(model_);
    view.show();
    auto* level = field(view, "tools.xpToTarget.targetLevel");
    auto* target = field(view, "tools.xpToTarget.targetXP");
    // Selecting the text lets the typed 80 replace the old level instead of being added to it.
    level->selectAll();
    QTest::keyClicks(level, QStringLiteral("80"));
    auto* useLevel = view.findChild<QCheckBox*>(QStringLiteral("tools.xpToTarget.useTargetLevel"));
    useLevel->setChecked(false);
    EXPECT_FALSE(level->isVisibleTo(&view));
    EXPECT_TRUE(target->isVisibleTo(&view));
    // The field accepts the grouping comma. No snapshot is set, so the current XP counts as 0 and
    // the whole 1,000 remains.
    QTest::keyClicks(target, QStringLiteral("1,000"));
    EXPECT_EQ(text(view, "tools.xpToTarget.remaining"), QStringLiteral("1,000 XP remaining"));
    useLevel->setChecked(true);
    EXPECT_TRUE(level->isVisibleTo(&view));
    // The level field was only hidden, so its text survives the switch to a target XP and back.
    EXPECT_EQ(level->text(), QStringLiteral("80"));
}

TEST_F(XPTargetView, WithoutASnapshotEligibilityIsUnknownAndRanksLast) {
    // The locked method comes first in the list and has the higher rate, so neither input order
    // nor speed can explain why it ends up last. Its need for Attack 70 cannot be judged without a
    // snapshot.
    model_.trainingMethods().set(
        {method("locked", "Attack", 90'000, {{"Attack", 70}}), method("open", "Attack", 10'000)});
    XPToTargetView view(model_);
    view.show();
    auto* open = view.findChild<QWidget*>(QStringLiteral("tools.xpToTarget.method.open"));
    auto* locked = view.findChild<QWidget*>(QStringLiteral("tools.xpToTarget.method.locked"));
    ASSERT_NE(open, nullptr);
    ASSERT_NE(locked, nullptr);
    QStringList order;
    // The children come back in the order of the widget tree, not by screen position. The part
    // after the last dot of a panel's name is the method id.
    for (auto* panel : view.findChildren<QWidget*>()) {
        if (panel->objectName().startsWith(QStringLiteral("tools.xpToTarget.method."))) {
            order.append(panel->objectName().section(QLatin1Char('.'), -1));
        }
    }
    EXPECT_EQ(order, (QStringList{"open", "locked"}));
    EXPECT_EQ(locked->findChild<QLabel*>(QStringLiteral("eligibility"))->text(),
              QStringLiteral("Eligibility unknown \u2014 sync hiscores / quests"));
    EXPECT_EQ(open->findChild<QLabel*>(QStringLiteral("eligibility"))->text(), QStringLiteral("Eligible"));
}

TEST_F(XPTargetView, WithoutMethodsShowsTheEmptyStateAndTheEightSkills) {
    XPToTargetView view(model_);
    view.show();
    auto* empty = view.findChild<OrvaneEmptyState*>(QStringLiteral("tools.xpToTarget.empty"));
    ASSERT_NE(empty, nullptr);
    bool titled = false;
    for (auto* label : empty->findChildren<QLabel*>()) {
        titled = titled || label->text() == QStringLiteral("No training methods yet");
    }
    EXPECT_TRUE(titled);
    // With no methods to take skills from, the picker falls back to a fixed list.
    EXPECT_EQ(view.findChild<OrvaneDropdown*>(QStringLiteral("tools.xpToTarget.skill"))->options(),
              (QStringList{"Attack", "Strength", "Ranged", "Magic", "Prayer", "Herblore", "Mining", "Woodcutting"}));
}

TEST_F(XPTargetView, WikiGuideOpensOnlyWebAddresses) {
    auto local = method("local", "Attack", 20'000);
    // This link has a scheme other than the web ones, so its button must not reach the opener.
    local.wikiURL = "file:///etc/passwd";
    auto web = method("web", "Attack", 10'000);
    model_.trainingMethods().set({local, web});
    // The opener keeps a reference to this list, so the list is declared before the view and
    // outlives it. Passing an opener also keeps the test from starting a browser.
    std::vector<QUrl> opened;
    XPToTargetView view(model_, [&opened](const QUrl& address) { opened.push_back(address); });
    view.show();
    // Every panel has a button with the same name, so the search starts from the panel of the
    // given method.
    auto guide = [&view](const char* id) {
        auto* panel = view.findChild<QWidget*>(QStringLiteral("tools.xpToTarget.method.") + QString::fromLatin1(id));
        return panel->findChild<OrvaneButton*>(QStringLiteral("wikiGuide"));
    };
    guide("local")->click();
    EXPECT_TRUE(opened.empty());
    guide("web")->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://oldschool.runescape.wiki/w/Example")));
}

TEST_F(XPTargetView, MethodPanelsAreNeverSqueezedAfterARefresh) {
    model_.trainingMethods().set(
        {method("a", "Attack", 60'000), method("b", "Attack", 50'000), method("c", "Attack", 40'000)});
    XPToTargetView view(model_);
    view.resize(900, 400);
    view.show();
    // Heights mean something only after the window has been laid out on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The edit makes the view refresh its panels, and processing events afterwards lets the layout
    // settle before they are measured.
    QTest::keyClicks(field(view, "tools.xpToTarget.currentXP"), QStringLiteral("5"));
    QCoreApplication::processEvents();
    int panels = 0;
    for (auto* panel : view.findChildren<QWidget*>()) {
        if (panel->objectName().startsWith(QStringLiteral("tools.xpToTarget.method."))) {
            ++panels;
            // A panel lower than its minimum hint would have its contents cut off, which the small
            // window height could cause if the panels had to share it.
            EXPECT_GE(panel->height(), panel->minimumSizeHint().height()) << panel->objectName().toStdString();
        }
    }
    // The count keeps the loop from passing with no panels at all, and shows that none from before
    // the refresh are left over.
    EXPECT_EQ(panels, 3);
}

}  // namespace
}  // namespace orvane
