#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>

#include "features/sessions/ShareCardKind.h"

class QWidget;

namespace orvane {

class ExportDialogs;
class ShareCardSheet;

// The window's share card sheet and the file dialogs it saves through. Both
// belong to the window, not to the row or card whose button opened them: a
// page that rebuilds its rows while the player looks at a card (a new event
// arrived) leaves the sheet and an open Save dialog in place.
class ShareCardPresenter : public QObject {
    Q_OBJECT
public:
    // The presenter of the widget's window, made on first use.
    static ShareCardPresenter& of(QWidget* widget);
    ~ShareCardPresenter() override;

    // Opens a new sheet over the window unless one is open already; answers the open one.
    ShareCardSheet* present(ShareCardKind kind, std::optional<std::string> rsn);
    ShareCardSheet* sheet() const;
    // Tests pass dialogs that do not block; otherwise Qt's dialogs over the window.
    void setDialogs(ExportDialogs* dialogs) { dialogs_ = dialogs; }

private:
    explicit ShareCardPresenter(QWidget* window);

    QWidget* window_;
    ExportDialogs* dialogs_ = nullptr;
    std::unique_ptr<ExportDialogs> ownDialogs_;
    QPointer<ShareCardSheet> sheet_;
};

}  // namespace orvane
