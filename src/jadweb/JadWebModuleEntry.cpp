// The module's one entry point, looked up by name by JadWebModule.
#include "jadweb/JadClientRuntimeView.h"
#include "platform/desktop/JadRuntimeViewFactory.h"

extern "C" __attribute__((visibility("default"))) QWidget* orvane_jad_runtime_view_create(
    int interfaceVersion, const QString& configurationScript, const QString& runtimeFolder, QWidget* parent) {
    if (interfaceVersion != orvane::jadRuntimeViewInterfaceVersion) {
        return nullptr;
    }
    return new orvane::JadClientRuntimeView(configurationScript, runtimeFolder, parent);
}
