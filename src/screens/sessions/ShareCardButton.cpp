#include "screens/sessions/ShareCardButton.h"

#include "screens/sessions/ShareCardSheet.h"
#include "ui/QtExportDialogs.h"

namespace orvane {

ShareCardButton::ShareCardButton(const QString& title, ShareCardKind kind, std::optional<std::string> rsn,
                                 QWidget* parent)
    : OrvaneButton(title, OrvaneButtonRole::quiet, true, parent), kind_(std::move(kind)), rsn_(std::move(rsn)) {
    connect(this, &QAbstractButton::clicked, this, &ShareCardButton::openSheet);
}

ShareCardButton::~ShareCardButton() {
    // The sheet borrows the dialogs; it must not outlive them.
    delete sheet_.data();
}

void ShareCardButton::openSheet() {
    if (sheet_) {
        return;
    }
    ExportDialogs* dialogs = dialogs_;
    if (dialogs == nullptr) {
        if (!ownDialogs_) {
            ownDialogs_ = std::make_unique<QtExportDialogs>(window());
        }
        dialogs = ownDialogs_.get();
    }
    sheet_ = new ShareCardSheet(kind_, rsn_, *dialogs, window());
    sheet_->setAttribute(Qt::WA_DeleteOnClose);
    sheet_->open();
}

}  // namespace orvane
