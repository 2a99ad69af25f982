#pragma once

#include <QObject>
#include <QStringView>

#include <string_view>

class QWidget;

namespace orvane {

class UserDefaults;

// A window composes with GL once a web page (or any render-to-texture GL
// widget) is in it, and Qt makes it a new native window for that switch: the
// window jumped and the window manager placed it anew. (The arena draws into a
// framebuffer of its own and never asks for that.) A run that saw a GL view
// cause it remembers it, so the next runs make the main window for GL from the
// start (a hidden GL child before the first show) and keep one native window;
// a run that never shows GL keeps the GL driver out, as before.
class GlCompositionAnchor final : public QObject {
    Q_OBJECT
public:
    static constexpr std::string_view preferenceKey = "orvane.window.composesWithGL";

    // Call before the window is first shown; the anchor lives as its child.
    static GlCompositionAnchor* install(QWidget& window, UserDefaults& defaults, QStringView platformName);
    // Whether the window is made for GL from the start: the preference is set
    // and the platform draws windows (not "offscreen" or "minimal").
    static bool wanted(const UserDefaults& defaults, QStringView platformName);

    bool anchored() const { return anchored_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GlCompositionAnchor(QWidget& window, UserDefaults& defaults);

    QWidget& window_;
    UserDefaults& defaults_;
    bool shown_ = false;
    bool anchored_ = false;
};

}  // namespace orvane
