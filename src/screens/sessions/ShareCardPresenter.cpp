/*
 * Gives each window one presenter, found again by object name among the window's direct children,
 * and through it at most one open sheet. Dialogs set from outside win over Qt's own, which are
 * built on first need and then kept.
 */
#include "screens/sessions/ShareCardPresenter.h"

#include <QWidget>

#include "screens/sessions/ShareCardSheet.h"
#include "ui/QtExportDialogs.h"

namespace orvane {

namespace {
const char* const kPresenterName = "share-card-presenter";
}

ShareCardPresenter& ShareCardPresenter::of(QWidget* widget) {
    QWidget* window = widget->window();
    if (auto* existing = window->findChild<ShareCardPresenter*>(QString::fromLatin1(kPresenterName),
                                                                Qt::FindDirectChildrenOnly)) {
        return *existing;
    }
    return *new ShareCardPresenter(window);
}

ShareCardPresenter::ShareCardPresenter(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QString::fromLatin1(kPresenterName));
}

// If the window has already destroyed the sheet, the QPointer is null and the delete does nothing.
ShareCardPresenter::~ShareCardPresenter() {
    // The sheet borrows the dialogs; it must not outlive them.
    delete sheet_.data();
}

ShareCardSheet* ShareCardPresenter::sheet() const { return sheet_; }

ShareCardSheet* ShareCardPresenter::present(ShareCardKind kind, std::optional<std::string> rsn) {
    // While a sheet is open, the new kind and rsn are ignored.
    if (sheet_) {
        return sheet_;
    }
    ExportDialogs* dialogs = dialogs_;
    if (dialogs == nullptr) {
        if (!ownDialogs_) {
            ownDialogs_ = std::make_unique<QtExportDialogs>(window_);
        }
        dialogs = ownDialogs_.get();
    }
    sheet_ = new ShareCardSheet(std::move(kind), std::move(rsn), *dialogs, window_);
    // Deletion on close clears sheet_, so the next call builds a new one.
    sheet_->setAttribute(Qt::WA_DeleteOnClose);
    sheet_->open();
    return sheet_;
}

}  // namespace orvane
