/*
 * Creates Jad page views through a factory function taken from a separately loaded module. The
 * module is loaded by the first load() or createView(), and its failures end up in the same error
 * text.
 */
#include "platform/desktop/JadWebModule.h"

#include "platform/desktop/WebEngineSandbox.h"
#include "ui/SharedGlContext.h"

namespace orvane {

QString JadWebModule::defaultPath() { return LoadableModule::besideExecutable(QStringLiteral("orvane-jad-web.so")); }

JadWebModule::JadWebModule(QString path)
    : module_(std::move(path), jadRuntimeViewFactoryName, "practice", "Jad page view",
              // The web engine checks for both as it starts.
              [] {
                  WebEngineSandbox::prepare();
                  SharedGlContext::ensure();
              }) {}

bool JadWebModule::load() { return module_.entry() != nullptr; }

QWidget* JadWebModule::createView(const QString& configurationScript, const QString& runtimeFolder, QWidget* parent) {
    // The resolved symbol carries no type, so this cast relies on both sides agreeing on the
    // signature; the version passed first lets the module refuse with null.
    const auto factory = reinterpret_cast<JadRuntimeViewFactory>(module_.entry());
    if (factory == nullptr) {
        return nullptr;
    }
    QWidget* view = factory(jadRuntimeViewInterfaceVersion, configurationScript, runtimeFolder, parent);
    if (!view) {
        module_.fail(QStringLiteral("The Jad page view module is of another version."));
    }
    return view;
}

}  // namespace orvane
