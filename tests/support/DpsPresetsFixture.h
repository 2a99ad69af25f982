#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "features/dps/DpsCalculatorModel.h"
#include "foundation/ManualExecutor.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "support/TempDirectory.h"

namespace orvane::testing {

// A real preset store whose writes can be made to fail.
class SwitchableDpsPresetStore final : public SQLitePlayerDatabase {
public:
    using SQLitePlayerDatabase::SQLitePlayerDatabase;
    bool failSaves = false;
    DpsLoadoutPreset saveDpsLoadout(const DpsLoadoutPreset& preset) override {
        if (failSaves) {
            throw std::runtime_error("disk full");
        }
        return SQLitePlayerDatabase::saveDpsLoadout(preset);
    }
};

// The calculator over a store in a temporary folder, with profiles "p1" and
// "p2"; its work runs when `pump` is called. The store's clock advances a
// minute per stamp, so every save gets a later time.
class DpsPresetsStore {
public:
    explicit DpsPresetsStore(DpsCalculatorModel& model) {
        for (const char* id : {"p1", "p2"}) {
            store->queue().write([id](sqlite::Connection& db) {
                db.execute(std::string("INSERT INTO profile (id, name, created_at, updated_at) VALUES ('") + id +
                           "', 'Main', '2025-01-01T00:00:00.000Z', '2025-01-01T00:00:00.000Z')");
            });
        }
        model.attach(store, worker, main, [this] { return tick(); });
    }

    Instant tick() {
        clock += std::chrono::minutes(1);
        return clock;
    }

    void pump() {
        while (main.runOne() || worker.runOne()) {
        }
    }

    TempDirectory dir;
    std::shared_ptr<SwitchableDpsPresetStore> store =
        std::make_shared<SwitchableDpsPresetStore>(dir / "player.db", dir / "Backups", Instant{});
    ManualExecutor main;
    ManualExecutor worker;
    Instant clock{std::chrono::seconds(1'750'000'000)};
};

}  // namespace orvane::testing
