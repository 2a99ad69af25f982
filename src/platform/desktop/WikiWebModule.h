#pragma once

#include <QString>

#include "platform/desktop/LoadableModule.h"
#include "platform/desktop/WikiPageDisplay.h"

namespace orvane {

// Loads "orvane-wiki-web" on first use and makes its page views. The module
// stays loaded for the life of this object's process once it loaded.
class WikiWebModule {
public:
    // The module beside the running executable.
    static QString defaultPath();

    explicit WikiWebModule(QString path = defaultPath());
    WikiWebModule(const WikiWebModule&) = delete;
    WikiWebModule& operator=(const WikiWebModule&) = delete;

    // A new view under `parent`, or null when the module cannot be loaded
    // (then errorText() says why).
    WikiPageDisplay* createDisplay(WikiPageNavigation* navigation, QWidget* parent);
    bool load();
    const QString& errorText() const { return module_.errorText(); }
    const QString& path() const { return module_.path(); }

private:
    LoadableModule module_;
};

}  // namespace orvane
