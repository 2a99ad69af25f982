/*
 * Draws the upgrade planner panel over a small hand-made model, once with the ironman setting off
 * and once with it on, in each scheme. Every picture fills a new model, gives the panel a lane to
 * improve on, clicks a pin and the multi-slot button, then fits the panel's height to its content
 * and saves it. The item slugs made while filling the model are also what marks gear as owned, so
 * the two places have to agree.
 */
#include "shell-snapshot/UpgradePlannerSnapshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "features/dps/DpsSinglePaneLogic.h"
#include "features/dps/PreviewDpsCalculatorScreenModel.h"
#include "screens/dps/UpgradePlannerPanel.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

namespace {

// Strength is two thirds of the slash bonus in whole numbers: 82 gives 164 / 3 = 54, and 7 gives
// 14 / 3 = 4. The speed is left unset for gear that is not a weapon.
GameItemStats plannerSnapshotStats(std::int64_t id, std::string name, DpsEquipmentSlot slot, std::int64_t slash,
                                   std::optional<std::int64_t> speed = std::nullopt) {
    GameItemStats stats;
    stats.itemID = id;
    stats.name = std::move(name);
    stats.slot = slot;
    stats.bonuses.attack.slash = slash;
    stats.bonuses.strength = slash * 2 / 3;
    stats.speedTicks = speed;
    return stats;
}

void fillPlannerSnapshotModel(PreviewDpsCalculatorScreenModel& model) {
    const std::vector<GameItemStats> stats{
        plannerSnapshotStats(4151, "Abyssal whip", DpsEquipmentSlot::weapon, 82, 4),
        plannerSnapshotStats(22325, "Scythe of vitur", DpsEquipmentSlot::weapon, 125, 5),
        plannerSnapshotStats(12954, "Dragon defender", DpsEquipmentSlot::shield, 24),
        plannerSnapshotStats(6570, "Fire cape", DpsEquipmentSlot::cape, 11),
        plannerSnapshotStats(21295, "Infernal cape", DpsEquipmentSlot::cape, 12),
        plannerSnapshotStats(11128, "Berserker necklace", DpsEquipmentSlot::amulet, 7),
        plannerSnapshotStats(19553, "Amulet of torture", DpsEquipmentSlot::amulet, 15),
        plannerSnapshotStats(11832, "Bandos chestplate", DpsEquipmentSlot::body, 6),
        plannerSnapshotStats(11834, "Bandos tassets", DpsEquipmentSlot::legs, 4),
        plannerSnapshotStats(22981, "Ferocious gloves", DpsEquipmentSlot::gloves, 16),
        plannerSnapshotStats(13239, "Primordial boots", DpsEquipmentSlot::boots, 5),
        plannerSnapshotStats(11773, "Berserker ring (i)", DpsEquipmentSlot::ring, 8),
    };
    model.itemStats().set(stats);
    std::vector<GameItem> items;
    // The items are made from the stats, so both lists hold the same ids and names and cannot
    // drift apart when a row is added.
    for (const auto& entry : stats) {
        GameItem item;
        item.id = entry.itemID;
        item.name = entry.name;
        item.slug = "item-" + std::to_string(entry.itemID);
        item.wikiURL = "https://oldschool.runescape.wiki/w/" + std::to_string(entry.itemID);
        items.push_back(item);
    }
    model.items().set(items);
    GameMonsterStats boss;
    boss.slug = "vorkath";
    boss.name = "Vorkath";
    boss.hitpoints = 750;
    boss.defenceLevel = 214;
    boss.slashDef = 26;
    boss.stabDef = boss.crushDef = boss.rangedDef = boss.magicDef = 26;
    boss.size = 7;
    model.monsterStats().set({boss});
    // These have to match the slugs built above, "item-" and the id: here the Fire cape and the
    // Berserker ring (i).
    model.ownedSlugs = std::set<std::string>{"item-6570", "item-11773"};
    // Answers for whatever ids are asked, at 350 coins per id number: the whip, 4151, costs
    // 1,452,850. It captures nothing, so it can be called after this function has returned. The
    // reason is set on each answer, which is what brings up the cached-price warning.
    model.pricesAnswer = [](const std::vector<std::int64_t>& ids) {
        PricesLookup lookup;
        for (const auto id : ids) {
            CachedPrice price;
            price.itemID = id;
            price.high = id * 350;
            price.fetchedAt = Instant(std::chrono::seconds(1'750'000'000));
            lookup.prices.emplace(id, price);
        }
        lookup.fallbackReason = "The prices service could not be reached; showing the last cached prices.";
        return lookup;
    };
}

bool renderPlannerSnapshot(const QDir& out, const QString& name, bool dark, bool ironman) {
    PreviewDpsCalculatorScreenModel model;
    fillPlannerSnapshotModel(model);
    model.ironman = ironman;
    UpgradePlannerPanel panel(model, {});
    OrvaneTheme::applyScheme(&panel, dark);
    // Lets show() run the layout and the show events without a window appearing on the screen.
    panel.setAttribute(Qt::WA_DontShowOnScreen);
    panel.resize(900, 900);
    panel.show();
    QApplication::processEvents();
    DpsLaneState lane;
    // Only the weapon and body slots are worn, which leaves the other slots empty for the planner
    // to fill.
    lane.loadout = {{DpsEquipmentSlot::weapon, 4151}, {DpsEquipmentSlot::body, 11832}};
    const auto byID = DpsSinglePaneLogic::itemStatsByID(model.itemStats()());
    // front() needs at least one monster in the model; the fill function puts in exactly one.
    panel.setLaneContext(lane, lane.engineInput(model.monsterStats()().front(), byID, {}), true, true);
    if (auto* pin = panel.findChild<QAbstractButton*>(QStringLiteral("upgradePlanner.pin.legs"))) {
        pin->click();
    }
    if (auto* pack = panel.findChild<QAbstractButton*>(QStringLiteral("upgradePlanner.multiSlot"))) {
        pack->click();
    }
    for (int turn = 0; turn < 4; ++turn) {
        QApplication::processEvents();
    }
    // Done after the clicks, because opening the pack changes how tall the content is. The height
    // of 900 set earlier would cut off a longer panel or leave a blank strip under a shorter one.
    panel.resize(900, panel.sizeHint().height());
    QApplication::processEvents();
    const QPixmap picture = panel.grab();
    return picture.save(out.filePath(name + QStringLiteral(".png")));
}

}  // namespace

bool renderUpgradePlannerSnapshots(const QDir& out) {
    bool ok = true;
    for (const bool dark : {true, false}) {
        const QString suffix = dark ? QString() : QStringLiteral("-light");
        ok = renderPlannerSnapshot(out, QStringLiteral("dps-upgrade-planner") + suffix, dark, false) && ok;
        ok = renderPlannerSnapshot(out, QStringLiteral("dps-upgrade-planner-ironman") + suffix, dark, true) && ok;
    }
    return ok;
}

}  // namespace orvane
