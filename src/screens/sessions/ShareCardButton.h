#pragma once

#include <QPointer>

#include <memory>
#include <optional>
#include <string>

#include "features/sessions/ShareCardKind.h"
#include "ui/OrvaneButton.h"

namespace orvane {

class ExportDialogs;
class ShareCardSheet;

// The quiet, compact button a screen places beside a moment worth sharing;
// each press opens a new share card sheet over its window.
class ShareCardButton : public OrvaneButton {
    Q_OBJECT
public:
    ShareCardButton(const QString& title, ShareCardKind kind, std::optional<std::string> rsn,
                    QWidget* parent = nullptr);
    ~ShareCardButton() override;

    // Tests pass dialogs that do not block; otherwise Qt's dialogs over the window.
    void setDialogs(ExportDialogs* dialogs) { dialogs_ = dialogs; }
    // The open sheet, if any.
    ShareCardSheet* sheet() const { return sheet_; }

private:
    void openSheet();

    ShareCardKind kind_;
    std::optional<std::string> rsn_;
    ExportDialogs* dialogs_ = nullptr;
    std::unique_ptr<ExportDialogs> ownDialogs_;
    QPointer<ShareCardSheet> sheet_;
};

}  // namespace orvane
