#include "app/ApplicationEntry.h"

#include <QApplication>

#include <chrono>
#include <memory>

#include "app/ApplicationWindow.h"
#include "features/shell/PreviewShellModel.h"
#include "features/shell/StoreShellModel.h"
#include "foundation/AppIdentity.h"
#include "foundation/UserDefaults.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "ui/CompactScrollerStyle.h"

namespace orvane {

int ApplicationEntry::run(int argc, char** argv, const Options& options) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kAppDisplayName));
    QApplication::setApplicationDisplayName(QString::fromUtf8(kAppDisplayName));
    QApplication::setStyle(new CompactScrollerStyle);

    std::unique_ptr<ShellModel> model;
    if (options.preview) {
        model = std::make_unique<PreviewShellModel>();
    } else {
        model = std::make_unique<StoreShellModel>([&options]() -> std::unique_ptr<PlayerDatabase> {
            return SQLitePlayerDatabase::openDefault(std::chrono::system_clock::now(), options.dataDirectory);
        });
    }
    const UserDefaults defaults(UserDefaults::defaultFile());
    ApplicationWindow window(*model, initialRootDestination(defaults.stringValue(backgroundPracticeScenarioKey)));
    window.show();
    return QApplication::exec();
}

}  // namespace orvane
