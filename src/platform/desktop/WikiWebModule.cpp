/*
 * Loads the wiki view module through a generic loader and creates page displays with the function
 * it exports. The preparation callback handed to the loader sets up the sandbox switch and the
 * shared GL context.
 */
#include "platform/desktop/WikiWebModule.h"

#include "platform/desktop/WebEngineSandbox.h"
#include "ui/SharedGlContext.h"

namespace orvane {

QString WikiWebModule::defaultPath() { return LoadableModule::besideExecutable(QStringLiteral("orvane-wiki-web.so")); }

WikiWebModule::WikiWebModule(QString path)
    : module_(std::move(path), wikiPageDisplayFactoryName, "wiki", "wiki page view",
              // The web engine checks for both as it starts.
              [] {
                  WebEngineSandbox::prepare();
                  SharedGlContext::ensure();
              }) {}

bool WikiWebModule::load() { return module_.entry() != nullptr; }

WikiPageDisplay* WikiWebModule::createDisplay(WikiPageNavigation* navigation, QWidget* parent) {
    const auto factory = reinterpret_cast<WikiPageDisplayFactory>(module_.entry());
    if (factory == nullptr) {
        return nullptr;
    }
    WikiPageDisplay* display = factory(wikiPageDisplayInterfaceVersion, navigation, parent);
    // The factory receives the interface version and answers null to refuse it; recording that
    // here lets errorText() explain the missing view.
    if (!display) {
        module_.fail(QStringLiteral("The wiki page view module is of another version."));
    }
    return display;
}

}  // namespace orvane
