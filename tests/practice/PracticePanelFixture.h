/*
 * Sets up what the panel tests share: a temporary folder of flat-coloured sprites and a drill
 * session with a known inventory, driven by fake time and a recording sound sink. The constructor
 * writes the sprites first and then builds the session. Tests open a sprite library on uiRoot, or
 * on missingRoot for the case without art, and use the free functions to imitate the pointer.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <QColor>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>

#include "arena/ArenaSpriteLibrary.h"
#include "features/practice/DrillScenarioCatalog.h"
#include "features/practice/InventoryLayout.h"
#include "features/practice/StandardPrayerBook.h"
#include "sim/DrillSessionModel.h"
#include "support/FakeDrillTickTimer.h"
#include "support/FakeMonotonicClock.h"
#include "support/RecordingCueAudioSink.h"
#include "support/TempDirectory.h"

namespace orvane::testing {

// A drill session on the fake clock and a sprite folder of plain squares,
// written per test so a test can leave a sprite or the whole folder out.
class PracticePanelFixture {
public:
    // Names in leftOut are sprite names without group or extension, such as "inventory-panel". A
    // name that matches no sprite is silently ignored.
    explicit PracticePanelFixture(std::set<std::string> leftOut = {}) : leftOut_(std::move(leftOut)) {
        write("inventory", "inventory-panel", 204, 275, QColor(62, 53, 41));
        for (const auto& row : InventoryLayout::tabRows()) {
            for (const auto name : row) {
                write("tabs", std::string(name), 25, 27, QColor(80, 70, 60));
            }
        }
        for (const char* orb : {"hitpoints", "prayer", "run-energy", "special-attack"}) {
            write("orbs", orb, 34, 34, QColor(40, 160, 40));
        }
        write("minimapFrame", "minimap-frame", 60, 60, QColor(90, 80, 70));
        write("compass", "compass", 20, 20, QColor(200, 200, 200));
        for (const auto& prayer : StandardPrayerBook::prayers()) {
            write("prayerBook", prayer.id.rawValue, 26, 26, QColor(120, 160, 220));
        }
        DrillScenarioDefinition scenario = DrillScenarioCatalog::legacyScenarios()[0];
        // Replaces the scenario's own inventory so the tests can rely on fixed slots: sharks in 0
        // and 1, karambwan in 2, brew in 3 and restore in 4.
        scenario.defaultInventory = {
            DrillSupply::make(DrillSupply::Kind::shark, 2), DrillSupply::make(DrillSupply::Kind::karambwan, 1),
            DrillSupply::make(DrillSupply::Kind::brew, 1), DrillSupply::make(DrillSupply::Kind::restore, 1)};
        session = std::make_unique<DrillSessionModel>(std::move(scenario), 7, 99, 70, 0, false, clock, timer, sound);
    }

    std::filesystem::path uiRoot() const { return folder.path() / "ui"; }
    // The fixture never creates this folder, so a library opened on it finds no art.
    std::filesystem::path missingRoot() const { return folder.path() / "not-built"; }

    // The order of these members matters. The timer is built from the clock, and the session,
    // declared last of the five, is destroyed before the clock, timer and sink it was given.
    TempDirectory folder;
    FakeMonotonicClock clock;
    FakeDrillTickTimer timer{clock};
    RecordingCueAudioSink sound;
    std::unique_ptr<DrillSessionModel> session;

private:
    void write(const std::string& group, const std::string& name, int width, int height, QColor colour) {
        // Returning before the folder is created means that a group whose sprites are all left out
        // has no folder either.
        if (leftOut_.contains(name)) {
            return;
        }
        std::filesystem::create_directories(uiRoot() / group);
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(QString::fromStdString((uiRoot() / group / (name + ".png")).string()), "PNG");
    }

    std::set<std::string> leftOut_;
};

// The pointer entering or leaving a widget, as the window system reports it.
inline void sendEnter(QWidget* widget) {
    // sendEvent delivers at once, so the hover state can be checked right after the call. The
    // position is the same fixed point in local, scene and global terms.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(widget, &enter);
}

inline void sendLeave(QWidget* widget) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

}  // namespace orvane::testing
