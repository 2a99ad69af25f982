/*
 * Lets the player choose a loadout file to read or a place to write one, and does the file work
 * behind each dialog. Import goes from path to size check to a bounded read, and then hands the
 * bytes to LoadoutImportFile::decode(). Failures come back as text for the caller to show.
 */
#include "screens/dps/LoadoutSharingActions.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "ui/ExportDialogs.h"
#include "ui/QtText.h"

namespace orvane {

std::optional<LoadoutImportFile::Outcome> LoadoutSharingActions::pickImportFile(ExportDialogs& dialogs) {
    const auto path =
        dialogs.chooseOpenPath(toQString(LoadoutImportFile::openMessage), toQString(LoadoutImportFile::fileTypeFilter));
    if (!path) {
        return std::nullopt;
    }
    const QFileInfo info(*path);
    // A file of exactly the maximum size passes. A missing file also passes here and gets its
    // error text from open() below.
    if (info.exists() && info.size() > LoadoutImportFile::maximumFileSize) {
        return LoadoutImportFile::Outcome(std::string(LoadoutImportFile::tooLargeMessage));
    }
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        return LoadoutImportFile::Outcome(file.errorString().toStdString());
    }
    // One byte past the limit, so a file that grew since it was sized is still refused.
    const QByteArray bytes = file.read(LoadoutImportFile::maximumFileSize + 1);
    // read() returns an empty array both for an empty file and on failure, so the error state has
    // to tell them apart.
    if (file.error() != QFileDevice::NoError) {
        return LoadoutImportFile::Outcome(file.errorString().toStdString());
    }
    return LoadoutImportFile::decode(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::optional<std::string> LoadoutSharingActions::exportFile(const std::string& bytes,
                                                             const std::string& suggestedFileName,
                                                             ExportDialogs& dialogs) {
    // A name typed without a suffix is kept as typed.
    const auto path =
        dialogs.chooseSavePath(toQString(suggestedFileName), toQString(LoadoutImportFile::fileTypeFilter));
    if (!path) {
        return std::nullopt;
    }
    QSaveFile file(*path);
    // The order matters: commit() replaces the target, so it is reached only after every byte was
    // accepted. A short write counts as a failure.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        // Copied first, so that cancelWriting() cannot affect the reported reason.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason.toStdString();
    }
    return std::nullopt;
}

}  // namespace orvane
