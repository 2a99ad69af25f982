/*
 * Exports player data in steps that alternate between background work and the window: produce the
 * bytes, ask for a path, write the file, report the outcome. The steps share one ExportRun, which
 * stays alive through the callbacks that hold it. A step that finds the owner gone ends the run
 * silently, without calling finished.
 */
#include "screens/palette/PlayerDataExportFlow.h"

#include <QPointer>
#include <QSaveFile>

#include <exception>
#include <memory>
#include <optional>

#include "records/export/PlayerDataExportFileName.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

const QString failedMessage = QStringLiteral("Export failed");

// What one run carries between its steps on the two threads.
struct ExportRun {
    std::string bytes;
    std::optional<QString> failure;
};

// Written beside the target and renamed over it, so a failure leaves any
// earlier file whole. Runs off the window's thread.
std::optional<QString> writeAtomically(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    // The checks stop at the first failure, and a short write counts as one, so a partial file is
    // never committed.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        // The reason is read before cancelWriting(), so the clean-up cannot change it.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    return std::nullopt;
}

}  // namespace

void PlayerDataExportFlow::start(Produce produce, Instant now, ExportDialogs& dialogs, const Background& background,
                                 QObject* owner, Finished finished) {
    auto run = std::make_shared<ExportRun>();
    QPointer<QObject> alive(owner);
    // background is captured by copy, because the caller's object may be gone when this runs.
    // dialogs is held by reference and must outlive the run.
    auto produced = [&dialogs, background, alive, run, now, finished = std::move(finished)] {
        if (!alive) {
            return;
        }
        if (run->failure) {
            dialogs.showError(failedMessage, *run->failure);
            return finished(Outcome::failed, 0);
        }
        const auto path =
            dialogs.chooseSavePath(toQString(playerDataExportFileName(now)), QStringLiteral("JSON (*.json)"));
        // The owner is checked again because it can be destroyed while the dialog is open.
        if (!path || !alive) {
            if (alive) {
                finished(Outcome::cancelled, 0);
            }
            return;
        }
        // failure is still empty here, so a value found afterwards can only come from the write.
        background([run, path = *path] { run->failure = writeAtomically(path, run->bytes); },
                   [&dialogs, alive, run, finished] {
                       if (!alive) {
                           return;
                       }
                       if (run->failure) {
                           dialogs.showError(failedMessage, *run->failure);
                           return finished(Outcome::failed, 0);
                       }
                       finished(Outcome::written, run->bytes.size());
                   });
    };
    background(
        [run, now, produce = std::move(produce)] {
            // An exception is stored as text and reported by the next step, where dialogs can be
            // shown.
            try {
                run->bytes = produce(now);
            } catch (const std::exception& error) {
                run->failure = toQString(error.what());
            }
        },
        std::move(produced));
}

}  // namespace orvane
