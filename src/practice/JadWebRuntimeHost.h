#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

#include "practice/JadClientRuntimeHost.h"

namespace orvane {

class JadWebModule;
class UserDefaults;

// Makes the Jad page from the "orvane-jad-web" module: each view consumes the
// one-shot test hooks and carries its own seed. When the module cannot load,
// the view is the fallback sentence in a plain label.
class JadWebRuntimeHost final : public JadClientRuntimeHost {
public:
    using FolderLookup = std::function<std::optional<std::filesystem::path>()>;

    // Both outlive the host. `runtimeFolder` defaults to the bundled folder.
    JadWebRuntimeHost(UserDefaults& defaults, JadWebModule& module, FolderLookup runtimeFolder = {});

    QWidget* makeRuntimeView(std::uint64_t seed, QWidget* parent) override;

    // The label shown without the web module.
    static QWidget* makeFallbackView(QWidget* parent);

private:
    UserDefaults& defaults_;
    JadWebModule& module_;
    FolderLookup runtimeFolder_;
};

}  // namespace orvane
