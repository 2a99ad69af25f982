#pragma once

#include <QWidget>

namespace orvane {

// The foot of the sidebar: the session card, tiles that open the settings,
// the codex and the game wiki in the browser, and the data-source legend.
class OrvaneSidebarFooter : public QWidget {
    Q_OBJECT
public:
    explicit OrvaneSidebarFooter(QWidget* parent = nullptr);

    static const char* wikiAddress();

Q_SIGNALS:
    void settingsRequested();
    void codexRequested();
};

}  // namespace orvane
