// The drill's side panels over a fixture
// drill, at pixel scales 1 and 2, each on the arena's black.
#include <QEnterEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>

#include "PracticeGalleries.h"
#include "arena/ArenaSpriteLibrary.h"
#include "arena/QtDrillTickTimer.h"
#include "common/RenderingTool.h"
#include "features/practice/DrillScenarioCatalog.h"
#include "foundation/ResourceLocator.h"
#include "practice/InventoryPanel.h"
#include "practice/OrbsPanel.h"
#include "practice/PrayerBookPanel.h"
#include "sim/DrillSessionModel.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace {

using namespace orvane;

class GallerySilence final : public CueAudioSink {
public:
    void playAlertSound(std::string_view) override {}
};

// The pack's items, for names and icons; none when the pack is not built.
std::map<std::int64_t, GameItem> galleryItems() {
    std::map<std::int64_t, GameItem> items;
    // A pack that is not found is no error: the panels are then drawn with an empty item map.
    const auto pack = ResourceLocator::find("game.db");
    if (!pack) {
        return items;
    }
    try {
        const SQLiteGameDatabase database(*pack, SQLiteGameDatabase::supportedSchemaVersion);
        for (GameItem& item : database.fetchItems()) {
            // emplace keeps the first item when an id repeats. A failure to open or read the pack
            // is reported below, and the gallery goes on with the items gathered so far.
            items.emplace(item.id, std::move(item));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "no item names or icons: %s\n", error.what());
    }
    return items;
}

// Sends the enter event straight to the widget, so the hover look needs no real pointer. Null is
// accepted because callers pass on the result of a lookup that may find nothing.
void hover(QWidget* widget) {
    if (widget == nullptr) {
        return;
    }
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(widget, &enter);
}

// The panel on black with a margin, written to DIR/NAME.png.
bool save(QWidget& panel, const QDir& out, const QString& name) {
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, Qt::black);
    host.setPalette(palette);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(12, 12, 12, 12);
    // Adding the panel to the layout makes the host its parent, though the panel is a local
    // variable of the caller.
    layout->addWidget(&panel);
    host.adjustSize();
    host.show();
    const bool saved = host.grab().save(out.filePath(name + ".png"));
    // The host would delete its children on leaving this function, and the panel would then be
    // destroyed a second time in the caller's scope. Detaching it first leaves ownership with the
    // caller, whether or not the save worked.
    panel.setParent(nullptr);
    if (!saved) {
        std::fprintf(stderr, "cannot write %s.png\n", qPrintable(name));
    }
    return saved;
}

}  // namespace

namespace orvane {

// Writes seven files: three panels at two scales, and one inventory without art. Failures are
// counted rather than returned at once, so one bad file does not stop the rest.
int renderPanelGallery(const QDir& out) {
    AwakeMonotonicClock clock;
    QtDrillTickTimer timer(clock);
    GallerySilence silence;
    DrillScenarioDefinition scenario = DrillScenarioCatalog::legacyScenarios()[0];
    // The order fixes the slot numbers used below. Counting from 0, the sharks take 0 to 9, the
    // karambwans 10 to 13, the brews 14 to 19 and the restores 20 to 23. Changing a count before
    // the brews moves slot 14 to another supply.
    scenario.defaultInventory = {
        DrillSupply::make(DrillSupply::Kind::shark, 10), DrillSupply::make(DrillSupply::Kind::karambwan, 4),
        DrillSupply::make(DrillSupply::Kind::brew, 6), DrillSupply::make(DrillSupply::Kind::restore, 4)};
    DrillSessionModel session(scenario, 7, 99, 77, 0, false, clock, timer, silence);
    // A sip of the first brew, so a three-dose potion shows.
    session.useSupply(14);
    session.stepOnce();
    // The prayer is set between the two steps, so the sip is stepped first and the second step
    // runs with the prayer chosen.
    session.setOverhead(JadPrayer::ranged);
    session.stepOnce();

    const auto items = galleryItems();
    int failures = 0;
    for (const int scale : {1, 2}) {
        const QString suffix = QStringLiteral("-s%1").arg(scale);
        {
            InventoryPanel inventory(session, items, nullptr, scale);
            if (inventory.grid() != nullptr) {
                // The slot is found by its object name; if there is no such child, findChild
                // returns null and hover() does nothing. This is the same slot the sip was taken
                // from.
                hover(inventory.grid()->findChild<QWidget*>("tools.practice.inventory.slot.14"));
            }
            failures += save(inventory, out, "practice-inventory" + suffix) ? 0 : 1;
        }
        {
            OrbsPanel orbs(nullptr, scale);
            // These readings are fixed numbers and do not come from the session, so the orbs look
            // the same whatever the drill above did.
            orbs.setValues({.hp = 62,
                            .maxHP = 99,
                            .prayerPoints = 43,
                            .maxPrayerPoints = 77,
                            .runEnergy = 24,
                            .specialAttack = 100,
                            .quickPrayersOn = true,
                            .running = true});
            orbs.setQuickPrayerToggle([] {});
            orbs.setRunToggle([] {});
            failures += save(orbs, out, "practice-orbs" + suffix) ? 0 : 1;
        }
        {
            // The second set is derived from the first, and both are declared before the book so
            // that they outlive it. The hovered cell, rigour, is not among the active prayers.
            PrayerSet active{{"protect-from-missiles"}, {"piety"}, {"thick-skin"}};
            PrayerSet ignored = StandardPrayerBook::nonOverheadDrainSet(active);
            PrayerBookPanel book(session, active, ignored, scale);
            hover(book.cell(PrayerID{"rigour"}));
            failures += save(book, out, "practice-prayer-book" + suffix) ? 0 : 1;
        }
    }
    // What a checkout without built art shows.
    ArenaSpriteLibrary missing(std::filesystem::path(out.filePath("no-such-folder").toStdString()));
    // Points the library at a folder name not expected to exist, where the earlier inventories
    // pass null. This state is drawn at scale 2 only, hence the fixed suffix.
    InventoryPanel unavailable(session, items, &missing, 2);
    failures += save(unavailable, out, "practice-inventory-unavailable-s2") ? 0 : 1;
    return failures == 0 ? 0 : 1;
}

}  // namespace orvane
