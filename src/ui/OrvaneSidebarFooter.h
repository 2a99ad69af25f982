#pragma once

#include <QWidget>

#include <functional>

namespace orvane {

// The foot of the sidebar: the session card, tiles that open the settings,
// the codex and the game wiki in the browser, and the data-source legend.
class OrvaneSidebarFooter : public QWidget {
    Q_OBJECT
public:
    OrvaneSidebarFooter(std::function<void()> openSettings, std::function<void()> openCodex,
                        QWidget* parent = nullptr);

    static const char* wikiAddress();
};

}  // namespace orvane
