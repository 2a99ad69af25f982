#pragma once

#include <QString>

#include "platform/desktop/JadRuntimeViewFactory.h"
#include "platform/desktop/LoadableModule.h"

namespace orvane {

// Loads "orvane-jad-web" on first use and makes its Jad page views. The
// module stays loaded for the life of the process once it loaded.
class JadWebModule {
public:
    // The module beside the running executable.
    static QString defaultPath();

    explicit JadWebModule(QString path = defaultPath());
    JadWebModule(const JadWebModule&) = delete;
    JadWebModule& operator=(const JadWebModule&) = delete;

    // A new page view under `parent`, or null when the module cannot be
    // loaded (then errorText() says why).
    QWidget* createView(const QString& configurationScript, const QString& runtimeFolder, QWidget* parent);
    bool load();
    const QString& errorText() const { return module_.errorText(); }

private:
    LoadableModule module_;
};

}  // namespace orvane
