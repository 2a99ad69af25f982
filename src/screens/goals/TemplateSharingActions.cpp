#include "screens/goals/TemplateSharingActions.h"

#include <QSaveFile>

#include "features/goals/TemplateSharing.h"
#include "ui/ExportDialogs.h"
#include "ui/QtText.h"

namespace orvane {

TemplateSharingActions::Outcome TemplateSharingActions::exportTemplate(const std::optional<std::string>& data,
                                                                       const std::string& suggestedName,
                                                                       ExportDialogs& dialogs) {
    if (!data) {
        return Outcome::nothingToSave;
    }
    // The proposed name already ends in ".json", which the filter matches,
    // so no dialog adds the suffix again.
    const auto path =
        dialogs.chooseSavePath(toQString(TemplateSharing::fileName(suggestedName)), QStringLiteral("JSON (*.json)"));
    if (!path) {
        return Outcome::cancelled;
    }
    // Written beside the target and renamed over it, so a failure leaves any
    // earlier file whole.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(data->data(), static_cast<qint64>(data->size())) != static_cast<qint64>(data->size()) ||
        !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        dialogs.showError(QStringLiteral("Export failed"), reason);
        return Outcome::failed;
    }
    return Outcome::written;
}

}  // namespace orvane
