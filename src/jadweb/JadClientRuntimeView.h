#pragma once

#include <QWebEngineView>

namespace orvane {

class JadRuntimeWebPage;

// The embedded Jad client page: a private, throw-away profile, JavaScript on,
// the start configuration injected before the page's own scripts, and
// nothing loaded or opened outside the runtime folder. A new seed needs a
// new view: the page reads its configuration once.
class JadClientRuntimeView final : public QWebEngineView {
public:
    // `runtimeFolder` holds "index.html"; empty shows the fallback document.
    JadClientRuntimeView(const QString& configurationScript, const QString& runtimeFolder, QWidget* parent);
    ~JadClientRuntimeView() override;

protected:
    // The zoom stays at 1: Ctrl with the wheel never reaches the engine's
    // render widget, which the view adds as a child.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWebEngineProfile* profile_;
    JadRuntimeWebPage* page_;
};

}  // namespace orvane
