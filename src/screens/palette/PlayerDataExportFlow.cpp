#include "screens/palette/PlayerDataExportFlow.h"

#include <QSaveFile>

#include <exception>

#include "records/export/PlayerDataExportFileName.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

const QString failedMessage = QStringLiteral("Export failed");

}  // namespace

PlayerDataExportFlow::Outcome PlayerDataExportFlow::run(const std::function<std::string(Instant)>& produce, Instant now,
                                                        ExportDialogs& dialogs, std::size_t* writtenBytes) {
    std::string bytes;
    try {
        bytes = produce(now);
    } catch (const std::exception& error) {
        dialogs.showError(failedMessage, toQString(error.what()));
        return Outcome::failed;
    }

    const auto path = dialogs.chooseSavePath(toQString(playerDataExportFileName(now)), QStringLiteral("JSON (*.json)"));
    if (!path) {
        return Outcome::cancelled;
    }
    // Written beside the target and renamed over it, so a failure leaves
    // any earlier file whole.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        dialogs.showError(failedMessage, reason);
        return Outcome::failed;
    }
    if (writtenBytes != nullptr) {
        *writtenBytes = bytes.size();
    }
    return Outcome::written;
}

}  // namespace orvane
