/*
 * Takes pictures of the weapon picker's popup, opened by a real click on the calculator. Each
 * picture starts from nothing: a model is filled from the content pack, a calculator pane is shown
 * over it, its weapon picker is clicked and the popup alone is grabbed. A step that fails prints
 * its reason and returns false, and the remaining pictures are still tried. The event loop has to
 * be turned after each step, because the next one needs what that step brought up.
 */
#include "shell-snapshot/DpsPickerSnapshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <cstdio>

#include "features/dps/PreviewDpsCalculatorScreenModel.h"
#include "foundation/ResourceLocator.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "screens/dps/DpsCalculatorSinglePane.h"
#include "screens/dps/GearSlotPickerControl.h"
#include "screens/dps/GearSlotPickerPopover.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

namespace {

// Work handled in one turn can post more for the next, such as a layout after a resize, so a
// single turn may stop halfway.
void settleDpsPicker() {
    for (int turn = 0; turn < 8; ++turn) {
        QApplication::processEvents();
    }
}

bool saveDpsPickerPicture(const QPixmap& picture, const QDir& out, const QString& name) {
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The shipped pack's weapons and icons, so the list is the one a player meets.
bool fillFromShippedPack(PreviewDpsCalculatorScreenModel& model) {
    const auto pack = ResourceLocator::find("game.db");
    if (!pack) {
        std::fprintf(stderr, "the content pack game.db was not found\n");
        return false;
    }
    // A throw partway leaves the model with some lists set and others not. The caller drops the
    // model when this returns false.
    try {
        const SQLiteGameDatabase database(*pack, SQLiteGameDatabase::supportedSchemaVersion);
        model.items().set(database.fetchItems());
        model.itemStats().set(database.fetchItemStats());
        model.monsterStats().set(database.fetchMonsterStats());
        model.spells().set(database.fetchSpells());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot read %s: %s\n", pack->string().c_str(), error.what());
        return false;
    }
    return true;
}

bool renderDpsPicker(const QDir& out, const QString& name, bool dark, const QString& query) {
    PreviewDpsCalculatorScreenModel screenModel;
    if (!fillFromShippedPack(screenModel)) {
        return false;
    }
    // The popup is a window of its own: it takes the application's scheme.
    OrvaneTheme::applyApplicationScheme(dark);
    DpsCalculatorSinglePane pane(screenModel);
    OrvaneTheme::applyScheme(&pane, dark);
    pane.resize(1280, 800);
    pane.show();
    settleDpsPicker();
    GearSlotPickerControl* weapon = nullptr;
    // The pane has a picker for more than one slot, so the weapon's is told apart by its slot
    // value.
    for (auto* control : pane.findChildren<GearSlotPickerControl*>()) {
        if (control->slot() == DpsEquipmentSlot::weapon) {
            weapon = control;
        }
    }
    auto* button =
        weapon != nullptr ? weapon->findChild<QAbstractButton*>(QStringLiteral("gear-slot-picker-weapon")) : nullptr;
    if (button == nullptr) {
        std::fprintf(stderr, "%s: the calculator shows no weapon picker\n", qPrintable(name));
        return false;
    }
    button->click();
    settleDpsPicker();
    // Asked for only after the click has been worked through; null means that nothing opened.
    GearSlotPickerPopover* popover = weapon->popover();
    if (popover == nullptr) {
        std::fprintf(stderr, "%s: the weapon picker did not open\n", qPrintable(name));
        return false;
    }
    if (!query.isEmpty()) {
        popover->findChild<QLineEdit*>(QStringLiteral("gear-slot-picker-search-weapon"))->setText(query);
        settleDpsPicker();
    }
    return saveDpsPickerPicture(popover->grab(), out, name);
}

}  // namespace

bool renderDpsPickerSnapshots(const QDir& out) {
    // The call stands left of `&& ok` so that it still runs after an earlier failure; the other
    // way round, one failure would skip the rest.
    bool ok = true;
    for (const bool dark : {true, false}) {
        const QString suffix = dark ? QString() : QStringLiteral("-light");
        ok = renderDpsPicker(out, QStringLiteral("wired-tools-dps-weapon-picker") + suffix, dark, {}) && ok;
        ok = renderDpsPicker(out, QStringLiteral("wired-tools-dps-weapon-picker-search") + suffix, dark,
                             QStringLiteral("whip")) &&
             ok;
    }
    // The scheme belongs to the whole application, and the loop ends on light.
    OrvaneTheme::applyApplicationScheme(true);
    return ok;
}

}  // namespace orvane
