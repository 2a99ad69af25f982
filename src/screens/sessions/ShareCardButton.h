#pragma once

#include <QPointer>

#include <optional>
#include <string>

#include "features/sessions/ShareCardKind.h"
#include "ui/OrvaneButton.h"

namespace orvane {

class ExportDialogs;
class ShareCardSheet;

// The quiet, compact button a screen places beside a moment worth sharing;
// each press opens a new share card sheet over its window. The sheet is the
// window's (see ShareCardPresenter): it stays open when the button goes.
class ShareCardButton : public OrvaneButton {
    Q_OBJECT
public:
    ShareCardButton(const QString& title, ShareCardKind kind, std::optional<std::string> rsn,
                    QWidget* parent = nullptr);
    ~ShareCardButton() override;

    // Tests pass dialogs that do not block; otherwise Qt's dialogs over the window.
    void setDialogs(ExportDialogs* dialogs) { dialogs_ = dialogs; }
    // What a row updated in place shares from now on.
    void setKind(ShareCardKind kind, std::optional<std::string> rsn);
    // The open sheet, if any.
    ShareCardSheet* sheet() const;

private:
    void openSheet();

    ShareCardKind kind_;
    std::optional<std::string> rsn_;
    ExportDialogs* dialogs_ = nullptr;
    QPointer<ShareCardSheet> sheet_;
};

}  // namespace orvane
