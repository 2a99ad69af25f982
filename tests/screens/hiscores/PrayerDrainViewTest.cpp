/*
 * Checks the prayer drain calculator by typing into its fields and reading the result lines back
 * by object name. The preview model supplies the snapshot, presets and item stats, and a view
 * fills its level and points from the snapshot when it is shown. Results are read straight after
 * each edit without running the event loop, so the view has to update its lines within the edit
 * itself.
 */
#include "screens/hiscores/PrayerDrainView.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "features/hiscores/PreviewSkillToolsModel.h"
#include "ui/OrvaneDropdown.h"

namespace orvane {
namespace {

HiscoreSnapshot prayerViewSnapshot(std::vector<HiscoreSkill> skills) {
    HiscoreSnapshot snapshot;
    snapshot.id = "snap";
    snapshot.skills = std::move(skills);
    return snapshot;
}

// The value of a drain line, or nothing when the line is not shown.
std::optional<QString> drainValue(const QWidget& view, const char* name) {
    // findChild also finds hidden widgets, so a line counts as not shown only once it has left the
    // widget tree. Hiding it would still return its text.
    auto* row = view.findChild<QWidget*>(QString::fromLatin1(name));
    if (row == nullptr) {
        return std::nullopt;
    }
    auto* value = row->findChild<QLabel*>(QStringLiteral("value"));
    return value ? std::optional<QString>(value->text()) : std::nullopt;
}

QLineEdit* prayerField(const QWidget& view, const char* name) {
    return view.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// The backspace is needed for empty text: keyClicks would then send nothing, and the old value
// would stay selected but unchanged.
void typeInto(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

TEST(PrayerDrainView, StartsFromThePietyExampleAndFollowsEdits) {
    PreviewSkillToolsModel model;
    PrayerDrainView view(model);
    view.show();
    EXPECT_EQ(drainValue(view, "tools.prayerDrain.total"), QStringLiteral("24"));
    EXPECT_EQ(drainValue(view, "tools.prayerDrain.resistance"), QStringLiteral("60"));
    // A resistance of 60 over a drain of 24 lasts 2.5 ticks of 0.6 seconds, which is 1.50 seconds
    // a point, or 1 / 1.5 = 0.667 points a second.
    EXPECT_EQ(drainValue(view, "tools.prayerDrain.secondsPerPoint"), QStringLiteral("1.50"));
    EXPECT_EQ(drainValue(view, "tools.prayerDrain.drainPerSec"), QStringLiteral("0.667"));
    // 99 points at 1.5 seconds each last 148.5 seconds, shown as 149 seconds or 2m 29s.
    EXPECT_EQ(drainValue(view, "tools.prayerDrain.timeToEmpty"), QStringLiteral("2m 29s"));
    // At level 99 a dose restores floor(24.75) + 7 = 31 points.
    EXPECT_EQ(drainValue(view, "tools.prayerDrain.doses"), QStringLiteral("36 (floor(Prayer*0.25)+7 each)"));
    EXPECT_NE(view.findChild<QWidget*>(QStringLiteral("tools.prayerDrain.provenance")), nullptr);

    // The minus sign is not taken but the digits are, so the bonus counts as 10 and the resistance
    // is 60 + 2 × 10 = 80. The bonus goes back to 0 afterwards because the dose count below relies
    // on the first drain rate.
    typeInto(prayerField(view, "tools.prayerDrain.prayerBonus"), QStringLiteral("-10"));
    EXPECT_EQ(drainValue(view, "tools.prayerDrain.resistance"), QStringLiteral("80"));
    typeInto(prayerField(view, "tools.prayerDrain.prayerBonus"), QStringLiteral("0"));

    // A blank level adds nothing to the fixed 7, so a dose restores 7 points instead of 31. Both
    // results fit one need of about 1,101 points: 36 doses of 31 give 1,116, and 158 doses of 7
    // give 1,106.
    typeInto(prayerField(view, "tools.prayerDrain.prayerLevel"), QString());
    EXPECT_EQ(drainValue(view, "tools.prayerDrain.doses"), QStringLiteral("158 (floor(Prayer*0.25)+7 each)"));

    // With no prayer active there is no rate to divide by, so the rate and time lines go away
    // while the dose line stays at 0.
    view.findChild<QCheckBox*>(QStringLiteral("tools.prayerDrain.prayer.piety"))->setChecked(false);
    EXPECT_NE(view.findChild<QLabel*>(QStringLiteral("tools.prayerDrain.noDrain")), nullptr);
    EXPECT_EQ(drainValue(view, "tools.prayerDrain.drainPerSec"), std::nullopt);
    EXPECT_EQ(drainValue(view, "tools.prayerDrain.timeToEmpty"), std::nullopt);
    EXPECT_EQ(drainValue(view, "tools.prayerDrain.doses"), QStringLiteral("0 (floor(Prayer*0.25)+7 each)"));
}

TEST(PrayerDrainView, ShowingFillsLevelAndPointsFromThePrayerSkillOnly) {
    struct Case {
        std::optional<HiscoreSnapshot> snapshot;
        QString level;
    };
    // Only a Prayer row changes the level. A snapshot holding just Attack, or no snapshot, leaves
    // the starting 99.
    const Case cases[] = {
        {prayerViewSnapshot({{"Prayer", std::nullopt, 77, 1'500'000}}), QStringLiteral("77")},
        {prayerViewSnapshot({{"Attack", std::nullopt, 60, 300'000}}), QStringLiteral("99")},
        {std::nullopt, QStringLiteral("99")},
    };
    for (const auto& c : cases) {
        PreviewSkillToolsModel model;
        model.currentSnapshot().set(c.snapshot);
        PrayerDrainView view(model);
        // The snapshot is already in the model, yet the field keeps its default until the view is
        // shown.
        EXPECT_EQ(prayerField(view, "tools.prayerDrain.prayerLevel")->text(), QStringLiteral("99"));
        view.show();
        EXPECT_EQ(prayerField(view, "tools.prayerDrain.prayerLevel")->text(), c.level);
        EXPECT_EQ(prayerField(view, "tools.prayerDrain.prayerPoints")->text(), c.level);
        EXPECT_EQ(model.reloadCount, 1);
    }
}

TEST(PrayerDrainView, PresetFillsTheSummedBonusAndWithoutAProfileAsksForIt) {
    PreviewSkillToolsModel model;
    DpsLoadoutPreset cursed;
    cursed.id = "p1";
    cursed.name = "Cursed";
    cursed.loadout = {{DpsEquipmentSlot::head, 30}, {DpsEquipmentSlot::body, 31}};
    model.storedPresets = {cursed};
    GameItemStats helm;
    helm.itemID = 30;
    helm.bonuses.prayer = -8;
    GameItemStats body;
    body.itemID = 31;
    body.bonuses.prayer = 3;
    model.itemStats().set({helm, body});

    {
        // A preset is stored, but with no profile the view shows the hint in place of the picker.
        PrayerDrainView view(model);
        view.show();
        EXPECT_NE(view.findChild<QLabel*>(QStringLiteral("tools.prayerDrain.noPresets")), nullptr);
        EXPECT_EQ(view.findChild<OrvaneDropdown*>(QStringLiteral("tools.prayerDrain.preset")), nullptr);
    }

    model.profileID = "profile";
    PrayerDrainView view(model);
    // Typing 12 first makes sure that the 0 expected later comes from the preset and not from the
    // starting value.
    typeInto(prayerField(view, "tools.prayerDrain.prayerBonus"), QStringLiteral("12"));
    view.show();
    auto* picker = view.findChild<OrvaneDropdown*>(QStringLiteral("tools.prayerDrain.preset"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->options(), (QStringList{QStringLiteral("Manual bonus"), QStringLiteral("Cursed")}));
    QMenu menu;
    picker->populateMenu(menu);
    ASSERT_EQ(menu.actions().size(), 2);
    // Index 0 is the manual entry, so the stored preset is at index 1.
    menu.actions()[1]->trigger();
    // The head and body bonuses sum to -8 + 3 = -5, and the field stops at 0.
    EXPECT_EQ(prayerField(view, "tools.prayerDrain.prayerBonus")->text(), QStringLiteral("0"));
    EXPECT_EQ(drainValue(view, "tools.prayerDrain.resistance"), QStringLiteral("60"));
    EXPECT_EQ(view.form().selectedPresetID, "p1");

    // Stats that arrive after the choice (they are read on demand) fill it again.
    helm.bonuses.prayer = 4;
    // The preset is still selected, so the new stats refill the field with 4 + 3 = 7 without
    // another choice.
    model.itemStats().set({helm, body});
    EXPECT_EQ(prayerField(view, "tools.prayerDrain.prayerBonus")->text(), QStringLiteral("7"));
}

}  // namespace
}  // namespace orvane
