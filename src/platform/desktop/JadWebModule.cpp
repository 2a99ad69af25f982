#include "platform/desktop/JadWebModule.h"

#include <QCoreApplication>
#include <QDir>

#include "foundation/AppLog.h"

namespace orvane {

QString JadWebModule::defaultPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orvane-jad-web.so"));
}

JadWebModule::JadWebModule(QString path) : path_(std::move(path)) {}

bool JadWebModule::load() {
    if (factory_) {
        return true;
    }
    if (!error_.isEmpty()) {
        return false;
    }
    library_.setFileName(path_);
    if (!library_.load()) {
        error_ = library_.errorString();
    } else if (auto symbol = library_.resolve(jadRuntimeViewFactoryName)) {
        factory_ = reinterpret_cast<JadRuntimeViewFactory>(symbol);
    } else {
        error_ = library_.errorString();
    }
    if (!factory_) {
        AppLog::warning("practice", "The Jad page view could not be loaded: " + error_.toStdString());
    }
    return factory_ != nullptr;
}

QWidget* JadWebModule::createView(const QString& configurationScript, const QString& runtimeFolder, QWidget* parent) {
    if (!load()) {
        return nullptr;
    }
    QWidget* view = factory_(jadRuntimeViewInterfaceVersion, configurationScript, runtimeFolder, parent);
    if (!view) {
        error_ = QStringLiteral("The Jad page view module is of another version.");
        AppLog::warning("practice", error_.toStdString());
    }
    return view;
}

}  // namespace orvane
