#pragma once

#include <functional>
#include <string>

#include <QLibrary>
#include <QString>

namespace orvane {

// A module of ours beside the executable, loaded on first use with one entry
// symbol resolved; it stays loaded for the life of the process. A failure is
// logged once under `logCategory` and kept in errorText().
class LoadableModule {
public:
    // The file `fileName` beside the running executable.
    static QString besideExecutable(const QString& fileName);

    // `beforeLoad` runs once, just before the library is loaded.
    LoadableModule(QString path, const char* entrySymbol, std::string logCategory, std::string what,
                   std::function<void()> beforeLoad = {});
    LoadableModule(const LoadableModule&) = delete;
    LoadableModule& operator=(const LoadableModule&) = delete;

    // The entry symbol, or null when the module cannot be loaded.
    QFunctionPointer entry();
    // Records a failure of the loaded module's own (say, another version).
    void fail(QString error);
    const QString& errorText() const { return error_; }
    const QString& path() const { return path_; }

private:
    QString path_;
    const char* entrySymbol_;
    std::string logCategory_;
    std::string what_;
    std::function<void()> beforeLoad_;
    QLibrary library_;
    QFunctionPointer entry_ = nullptr;
    QString error_;
};

}  // namespace orvane
