/*
 * Loads a library when its entry symbol is first asked for and remembers the outcome. Later calls
 * to entry() return the stored symbol, or null once a load has failed, without touching the
 * library again.
 */
#include "platform/desktop/LoadableModule.h"

#include <QCoreApplication>
#include <QDir>

#include "foundation/AppLog.h"

namespace orvane {

QString LoadableModule::besideExecutable(const QString& fileName) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
}

LoadableModule::LoadableModule(QString path, const char* entrySymbol, std::string logCategory, std::string what,
                               std::function<void()> beforeLoad)
    : path_(std::move(path)),
      entrySymbol_(entrySymbol),
      logCategory_(std::move(logCategory)),
      what_(std::move(what)),
      beforeLoad_(std::move(beforeLoad)) {}

QFunctionPointer LoadableModule::entry() {
    if (entry_) {
        return entry_;
    }
    // One attempt per process: a module that failed once is not retried on every view.
    if (!error_.isEmpty()) {
        return nullptr;
    }
    if (beforeLoad_) {
        beforeLoad_();
    }
    library_.setFileName(path_);
    if (!library_.load()) {
        error_ = library_.errorString();
    } else if (auto symbol = library_.resolve(entrySymbol_)) {
        // A library that loads but lacks the symbol counts as a failure too, and takes the branch
        // below.
        entry_ = symbol;
    } else {
        error_ = library_.errorString();
    }
    if (!entry_) {
        AppLog::warning(logCategory_, "The " + what_ + " could not be loaded: " + error_.toStdString());
    }
    return entry_;
}

// Leaves `entry_` alone: entry() tests it before the error, so a loaded module can still be called
// afterwards.
void LoadableModule::fail(QString error) {
    error_ = std::move(error);
    AppLog::warning(logCategory_, error_.toStdString());
}

}  // namespace orvane
