/*
 * Pictures the DPS presets row with and without a profile, and the loadout import sheet idle and
 * after a failed import, in both schemes. Each render function builds its own model or envelope
 * and its own widgets, then passes them to saveDpsPresetsPicture, which shows, settles and grabs
 * them. The sample preset feeds both halves: it fills the row's list directly, and it reaches the
 * sheet by being exported and decoded again.
 */
#include "DpsPresetsGallery.h"

#include <QApplication>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdio>

#include "features/dps/LoadoutSharing.h"
#include "features/dps/PreviewDpsCalculatorScreenModel.h"
#include "screens/dps/DpsLoadoutPresetsRow.h"
#include "screens/dps/LoadoutImportConfirmationSheet.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

class DpsPresetsBackdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
    }
};

// Works for a widget that is already showing as well as for a new one; the presets row arrives
// here shown, the import sheet does not.
void saveDpsPresetsPicture(QWidget& widget, const QDir& out, const QString& name, bool dark) {
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
    QApplication::processEvents();
    // processEvents() alone can leave deleteLater() requests waiting, so they are sent here by
    // hand. Otherwise widgets that were replaced during an update could still be in the picture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString file = out.filePath(name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png")));
    widget.grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

// Just the id and the name vary; the profile id is the same "p1" that renderDpsPresetsRow makes
// active.
DpsLoadoutPreset galleryDpsPreset(std::string id, std::string name) {
    DpsLoadoutPreset preset;
    preset.id = std::move(id);
    preset.profileID = "p1";
    preset.name = std::move(name);
    preset.style = DpsCombatStyle::ranged;
    preset.levels = {99, 99, 99, 94, 77};
    preset.loadout = {{DpsEquipmentSlot::weapon, 20997}, {DpsEquipmentSlot::ammo, 11212},
                      {DpsEquipmentSlot::head, 27235},   {DpsEquipmentSlot::body, 27238},
                      {DpsEquipmentSlot::legs, 27241},   {DpsEquipmentSlot::cape, 22109},
                      {DpsEquipmentSlot::amulet, 19547}, {DpsEquipmentSlot::boots, 13237}};
    return preset;
}

void renderDpsPresetsRow(const QDir& out, bool dark, bool withProfile) {
    PreviewDpsCalculatorScreenModel model;
    if (withProfile) {
        model.setActiveProfileID("p1");
    }
    // Stands in for the editor: the row reads and writes this local through the two callbacks. It
    // is declared before the backdrop, as is the model, so both outlive the row that refers to
    // them.
    DpsLoadoutEditorSnapshot lane;
    DpsPresetsBackdrop backdrop;
    OrvaneTheme::applyScheme(&backdrop, dark);
    auto* column = new QVBoxLayout(&backdrop);
    column->setContentsMargins(24, 24, 24, 24);
    column->addWidget(new DpsLoadoutPresetsRow(
        model, {.read = [&lane] { return lane; }, .write = [&lane](const DpsLoadoutEditorSnapshot& s) { lane = s; }},
        &backdrop));
    // After the first showing, whose reload finds no store and empties the list.
    backdrop.setAttribute(Qt::WA_DontShowOnScreen);
    backdrop.show();
    QApplication::processEvents();
    auto& calculator = model.calculator();
    if (withProfile) {
        // The second name contains markup characters, so the picture shows whether the row draws
        // them as plain text.
        calculator.presets.set({galleryDpsPreset("a", "Zulrah Mage (2)"), galleryDpsPreset("b", "<b>x</b> & co")});
        // Must be the id of a preset in the list above.
        calculator.selectedPresetID.set("a");
        calculator.noteStatus("Loaded \"Zulrah Mage (2)\".");
        calculator.presetsIssue.set("Export failed: Could not create the file.");
    }
    // Measured after the presets, status and issue are set, since these can change the height the
    // row needs.
    backdrop.resize(1100, backdrop.sizeHint().height());
    saveDpsPresetsPicture(
        backdrop, out, withProfile ? QStringLiteral("dps-presets-row") : QStringLiteral("dps-presets-row-no-profile"),
        dark);
}

void renderDpsImportSheet(const QDir& out, bool dark, bool refused) {
    QWidget host;
    OrvaneTheme::applyScheme(&host, dark);
    // The round trip through export and decode gives the sheet an envelope in the form an import
    // produces, and a break between the two functions would show up here.
    const auto envelope =
        LoadoutSharing::decode(LoadoutSharing::exportPreset(galleryDpsPreset("a", "Tbow Zulrah"), {}));
    // This import callback always hands back a failure text and stores nothing, so commit() leads
    // to the refused picture. In the idle case commit() isn't called and the callback never runs.
    LoadoutImportConfirmationSheet sheet(
        envelope, std::string("p1"),
        [](OrvaneRSLoadoutEnvelope) -> Task<std::optional<std::string>> { co_return std::string("disk full"); }, &host);
    if (refused) {
        sheet.commit();
    }
    sheet.adjustSize();
    saveDpsPresetsPicture(
        sheet, out, refused ? QStringLiteral("dps-loadout-import-refused") : QStringLiteral("dps-loadout-import-sheet"),
        dark);
}

}  // namespace

void renderDpsPresets(const QDir& out) {
    for (const bool dark : {true, false}) {
        renderDpsPresetsRow(out, dark, true);
        renderDpsPresetsRow(out, dark, false);
        renderDpsImportSheet(out, dark, false);
        renderDpsImportSheet(out, dark, true);
    }
}

}  // namespace orvane
