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

    // The session card's length, the line under it and its spoken label;
    // until set it shows the idle card.
    void setSessionCard(const QString& duration, const QString& detail, const QString& accessibleName);
    QString sessionDuration() const;
    QString sessionDetail() const;

Q_SIGNALS:
    void settingsRequested();
    void codexRequested();

private:
    QWidget* sessionCard_ = nullptr;
};

}  // namespace orvane
