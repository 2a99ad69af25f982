/*
 * Opens and closes the view's three modal sheets so that they match the model: the account audit,
 * the wiki viewer and the first-run profile setup. The sync methods compare the model's value with
 * a guarded pointer to the sheet and act only on a difference, so they can be called repeatedly.
 * For the audit and the wiki, closing by the user is written back to the model, which leads into
 * the same sync method again.
 */
#include "app/RootView.h"

#include <QDialog>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/ProfileSetupSheet.h"
#include "app/SheetOverlay.h"
#include "features/shell/ShellModel.h"
#include "features/wiki/WikiBrowserModel.h"
#include "platform/desktop/QtExternalOpener.h"
#include "platform/desktop/WikiWebModule.h"
#include "screens/audit/AccountAuditSheet.h"
#include "screens/minipanel/MiniPanelWindow.h"
#include "screens/wiki/WikiBrowserSheet.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

void RootView::syncAccountAuditSheet() {
    auto* presented = model_.accountAuditSheetPresented();
    if (presented == nullptr) {
        return;
    }
    if (presented->get() && auditDialog_ == nullptr) {
        auditDialog_ = new QDialog(this);
        auditDialog_->setWindowTitle(QStringLiteral("Account audit"));
        auditDialog_->setWindowModality(Qt::WindowModal);
        // Closing destroys the dialog with the sheet inside it. auditDialog_ and auditSheet_ then
        // become null, which lets the next presentation build a new pair.
        auditDialog_->setAttribute(Qt::WA_DeleteOnClose);
        auditSheet_ = new AccountAuditSheet(auditDialog_);
        auto* layout = new QVBoxLayout(auditDialog_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(auditSheet_);
        auditSheet_->setState(model_.accountAuditSheetState());
        connect(auditSheet_, &AccountAuditSheet::doneRequested, auditDialog_, &QDialog::accept);
        connect(auditSheet_, &AccountAuditSheet::rerunRequested, this, [this] { model_.rerunAccountAudit(); });
        // Escape, the window's close button and Done all end the presentation.
        connect(auditDialog_, &QDialog::finished, this, [presented] { presented->set(false); });
        auditDialog_->resize(560, 640);
        auditDialog_->open();
    } else if (!presented->get() && auditDialog_ != nullptr) {
        auditDialog_->close();
    }
}

AccountAuditSheet* RootView::accountAuditSheet() const { return auditSheet_.data(); }

WikiBrowserSheet* RootView::wikiBrowserSheet() const { return wikiSheet_.data(); }

void RootView::setWikiWebModulePath(const QString& path) { wikiWeb_ = std::make_unique<WikiWebModule>(path); }

void RootView::setExternalOpener(std::unique_ptr<ExternalOpener> opener) { opener_ = std::move(opener); }

void RootView::syncWikiSheet() {
    auto* request = model_.wikiPageRequest();
    auto* services = model_.wikiBrowserServices();
    if (request == nullptr || services == nullptr) {
        return;
    }
    const auto& current = request->get();
    // Requests are told apart by id, so a notification for the page already shown leaves its
    // viewer open.
    if (wikiSheet_ != nullptr && (!current || current->id() != wikiSheetID_)) {
        // Another request (or none) replaces the one shown.
        auto* closing = wikiSheet_.data();
        // Cleared before close(), because closing runs the finished handler below. If A is shown
        // and B is requested, the handler for A finds that its sheet is no longer wikiSheet_ and
        // leaves the request alone; otherwise it would erase B before B is opened.
        wikiSheet_ = nullptr;
        wikiSheetID_.clear();
        closing->close();
    }
    if (!current || wikiSheet_ != nullptr) {
        return;
    }
    // Defaults are made at the first request, so a module path or opener set earlier is kept.
    if (!wikiWeb_) {
        wikiWeb_ = std::make_unique<WikiWebModule>();
    }
    if (!opener_) {
        opener_ = std::make_unique<QtExternalOpener>();
    }
    auto browser = std::make_shared<WikiBrowserModel>(*services, current->title, current->url);
    wikiSheet_ = new WikiBrowserSheet(std::move(browser), *wikiWeb_, *opener_, this);
    wikiSheetID_ = current->id();
    wikiSheet_->setWindowModality(Qt::WindowModal);
    wikiSheet_->setAttribute(Qt::WA_DeleteOnClose);
    OrvaneTheme::applyScheme(wikiSheet_, OrvaneTheme::isDark(this));
    // Done, Escape and the window's close button end the presentation.
    QPointer<WikiBrowserSheet> sheet = wikiSheet_;
    connect(wikiSheet_, &QDialog::finished, this, [this, sheet, request] {
        if (sheet != nullptr && sheet == wikiSheet_) {
            // The pointer is cleared before the request is reset: the reset notifies
            // syncWikiSheet, which then finds no sheet and no request and returns.
            wikiSheet_ = nullptr;
            wikiSheetID_.clear();
            request->set(std::nullopt);
        }
    });
    wikiSheet_->resize(900, 720);
    wikiSheet_->open();
}

ProfileSetupSheet* RootView::profileSetupSheet() const { return sheet_.data(); }

void RootView::syncProfileSetupSheet() {
    const bool needed = model_.needsProfileSetup().get();
    // While the view is hidden nothing is opened; showEvent calls this again.
    if (needed && sheet_ == nullptr && isVisible()) {
        // A fresh sheet for every presentation, so its fields start from their initial values.
        sheetOverlay_ = new SheetOverlay(this);
        sheet_ = new ProfileSetupSheet(model_, sheetOverlay_);
        sheetOverlay_->present(sheet_);
        sheet_->open();
        // Nothing behind the sheet takes keys or shortcuts while it is up.
        layouts_->setEnabled(false);
        // Comes after the disabling, which takes the focus from a widget inside layouts_. The
        // sheet must contain a line edit with this object name.
        sheet_->findChild<QLineEdit*>(QStringLiteral("profile-name"))->setFocus();
    } else if (!needed && sheet_ != nullptr) {
        sheet_->dismissAfterSetup();
        // The overlay's scroll area owns the sheet, so both go together. Deletion is deferred, and
        // the pointers are cleared at once so that a new need can open a fresh sheet immediately.
        sheetOverlay_->deleteLater();
        sheetOverlay_ = nullptr;
        sheet_ = nullptr;
        layouts_->setEnabled(true);
    }
}

}  // namespace orvane
