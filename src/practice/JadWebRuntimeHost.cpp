/*
 * Builds the widget for one Jad page from a start script and a runtime folder, and falls back to a
 * label when the web module returns no view. The fallback is static because JadPageLoadWatch lays
 * the same label over a page that did not load.
 */
#include "practice/JadWebRuntimeHost.h"

#include <QLabel>

#include "features/practice/JadRuntimeLocation.h"
#include "features/practice/JadRuntimeScript.h"
#include "platform/desktop/JadWebModule.h"
#include "practice/JadPageLoadWatch.h"
#include "ui/QtText.h"

namespace orvane {

JadWebRuntimeHost::JadWebRuntimeHost(UserDefaults& defaults, JadWebModule& module, FolderLookup runtimeFolder)
    : defaults_(defaults), module_(module), runtimeFolder_(std::move(runtimeFolder)) {
    // Calling an empty std::function throws, so a default is put in its place.
    if (!runtimeFolder_) {
        runtimeFolder_ = [] { return JadRuntimeLocation::bundledFolder(); };
    }
}

QWidget* JadWebRuntimeHost::makeRuntimeView(std::uint64_t seed, QWidget* parent) {
    // The hooks are consumed even if no view can be made afterwards.
    const std::string script = JadRuntimeScript::consumeHooks(defaults_).configurationScript(seed);
    const auto folder = JadRuntimeLocation::usableFolder(runtimeFolder_());
    const QString folderText = folder ? QString::fromStdString(folder->string()) : QString();
    if (QWidget* view = module_.createView(toQString(script), folderText, parent)) {
        // The watch makes itself a child of the view, which then owns it.
        new JadPageLoadWatch(view);
        return view;
    }
    return makeFallbackView(parent);
}

QWidget* JadWebRuntimeHost::makeFallbackView(QWidget* parent) {
    auto* label = new QLabel(QLatin1String(jadRuntimeMissingSentence), parent);
    label->setObjectName(QLatin1String(jadRuntimeViewObjectName));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // Without this the black background would not be filled in and a page beneath would show
    // through.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, QColor(0xff, 0x98, 0x1f));
    label->setPalette(palette);
    QFont font(QStringLiteral("Georgia"));
    font.setPixelSize(18);
    label->setFont(font);
    return label;
}

}  // namespace orvane
