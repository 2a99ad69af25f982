#pragma once

#include <QString>

class QWidget;

namespace orvane {

// The seam between the drill screen's Jad page host and the web view, which
// lives in the separately built module "orvane-jad-web" so the application
// maps the web engine only when a Jad drill opens. Only this plain function
// crosses it.
//
// Makes the page under `parent`: `configurationScript` runs before the page's
// own scripts; `runtimeFolder` is the folder holding "index.html", or empty
// to show the fallback document. Null when the interface version differs.
using JadRuntimeViewFactory = QWidget* (*)(int interfaceVersion, const QString& configurationScript,
                                           const QString& runtimeFolder, QWidget* parent);
inline constexpr const char* jadRuntimeViewFactoryName = "orvane_jad_runtime_view_create";
// Raised whenever the function above changes shape.
inline constexpr int jadRuntimeViewInterfaceVersion = 1;
// Object name of the page's view.
inline constexpr const char* jadRuntimeViewObjectName = "tools.practice.jadClientRuntime";

// What shows when the runtime folder or its index is missing.
inline constexpr const char* jadRuntimeMissingSentence = "Jad client runtime is missing. Run make build.";
inline QString jadRuntimeFallbackDocument() {
    return QStringLiteral(
        "<body style=\"margin:0;background:#000;color:#ff981f;\n  display:grid;place-items:center;font:18px "
        "Georgia\">\n  Jad client runtime is missing. Run make build.\n</body>");
}

}  // namespace orvane
