/*
 * Opens a share card sheet on a click and keeps a guarded pointer to it, so further clicks do
 * nothing while it exists.
 */
#include "screens/sessions/ShareCardButton.h"

#include "screens/sessions/ShareCardPresenter.h"
#include "screens/sessions/ShareCardSheet.h"

namespace orvane {

ShareCardButton::ShareCardButton(const QString& title, ShareCardKind kind, std::optional<std::string> rsn,
                                 QWidget* parent)
    : OrvaneButton(title, OrvaneButtonRole::quiet, true, parent), kind_(std::move(kind)), rsn_(std::move(rsn)) {
    connect(this, &QAbstractButton::clicked, this, &ShareCardButton::openSheet);
}

ShareCardButton::~ShareCardButton() = default;

ShareCardSheet* ShareCardButton::sheet() const { return sheet_; }

void ShareCardButton::setKind(ShareCardKind kind, std::optional<std::string> rsn) {
    // Nothing is passed to an open sheet here; the next one gets the new values.
    kind_ = std::move(kind);
    rsn_ = std::move(rsn);
}

void ShareCardButton::openSheet() {
    // The QPointer turns null once the sheet is deleted, and the next click opens another.
    if (sheet_) {
        return;
    }
    auto& presenter = ShareCardPresenter::of(this);
    if (dialogs_ != nullptr) {
        presenter.setDialogs(dialogs_);
    }
    sheet_ = presenter.present(kind_, rsn_);
}

}  // namespace orvane
