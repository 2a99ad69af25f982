#include "platform/desktop/WikiWebModule.h"

#include <QCoreApplication>
#include <QDir>

#include "foundation/AppLog.h"

namespace orvane {

QString WikiWebModule::defaultPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orvane-wiki-web.so"));
}

WikiWebModule::WikiWebModule(QString path) : path_(std::move(path)) {}

bool WikiWebModule::load() {
    if (factory_) {
        return true;
    }
    if (!error_.isEmpty()) {
        return false;
    }
    library_.setFileName(path_);
    if (!library_.load()) {
        error_ = library_.errorString();
    } else if (auto symbol = library_.resolve(wikiPageDisplayFactoryName)) {
        factory_ = reinterpret_cast<WikiPageDisplayFactory>(symbol);
    } else {
        error_ = library_.errorString();
    }
    if (!factory_) {
        AppLog::warning("wiki", "The wiki page view could not be loaded: " + error_.toStdString());
    }
    return factory_ != nullptr;
}

WikiPageDisplay* WikiWebModule::createDisplay(WikiPageNavigation* navigation, QWidget* parent) {
    if (!load()) {
        return nullptr;
    }
    WikiPageDisplay* display = factory_(wikiPageDisplayInterfaceVersion, navigation, parent);
    if (!display) {
        error_ = QStringLiteral("The wiki page view module is of another version.");
    }
    return display;
}

}  // namespace orvane
