/*
 * Renders the account page and the audit sheet to PNG files without showing a window. main
 * prepares the states and hands each to renderPage or renderSheet, which build a fresh widget, lay
 * it out through the event loop and pass it to save. The first picture that cannot be written ends
 * the run with exit code 1 from the callback.
 */
#include <QApplication>
#include <QDir>
#include <QScrollArea>

#include <chrono>
#include <cstdio>

#include "AccountPreviewFixture.h"
#include "common/RenderingTool.h"
#include "screens/account/AccountPage.h"
#include "screens/audit/AccountAuditSheet.h"
#include "ui/OrvaneTheme.h"

namespace {

using orvane::AccountAuditSheet;
using orvane::AccountPage;
using orvane::AccountPreviewFixture;

// The file format follows from the name's suffix. Written paths go to standard output and failures
// to standard error.
bool save(QWidget& widget, const QDir& out, const QString& name) {
    const QString file = out.filePath(name);
    if (!widget.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

// The whole page, not just its first screen: as tall as its content.
bool renderPage(const orvane::AccountPageState& state, int width, bool dark, const QDir& out, const QString& name) {
    AccountPage page;
    orvane::OrvaneTheme::applyScheme(&page, dark);
    page.setAutoFillBackground(true);
    // Has to be set before show(): the widget then counts as shown and is laid out, but no window
    // appears.
    page.setAttribute(Qt::WA_DontShowOnScreen);
    page.resize(width, 900);
    page.show();
    page.setState(state);
    // The new state has to be laid out at the final width first, since wrapped text decides how
    // tall the content is. The 900 above is only a starting height.
    QApplication::processEvents();
    page.resize(width, page.scrollArea()->widget()->sizeHint().height());
    // Lets the layout follow the new height before the picture is taken.
    QApplication::processEvents();
    return save(page, out, name);
}

bool renderSheet(const orvane::AccountAuditSheetState& state, bool dark, const QDir& out, const QString& name) {
    AccountAuditSheet sheet;
    orvane::OrvaneTheme::applyScheme(&sheet, dark);
    sheet.setAttribute(Qt::WA_DontShowOnScreen);
    // Unlike the page, the sheet keeps a fixed size and is not grown to its content.
    sheet.resize(760, 1100);
    sheet.show();
    sheet.setState(state);
    // Wrapped text settles over a few layout passes.
    for (int pass = 0; pass < 3; ++pass) {
        QApplication::processEvents();
    }
    return save(sheet, out, name);
}

}  // namespace

// orvane-account-preview --out DIR: the Account page and the audit sheet
// with fixture data, in several states, as PNG files.
int main(int argc, char** argv) {
    return orvane::runRenderingTool(argc, argv, "orvane-account-preview", [](const QDir& out) {
        // One instant serves all pictures, so their ages agree.
        const auto now = std::chrono::system_clock::now();
        const auto fixture = AccountPreviewFixture::pageState(now);
        orvane::AccountPageState empty;
        // A copy of the full account, so the warnings appear alongside data and not on an empty
        // page.
        orvane::AccountPageState failing = fixture;
        failing.fetchIssue = "Hiscores were just checked. Try again in 24 seconds.";
        failing.startupWarnings = {{"The backup before opening could not be written: disk full."}};
        failing.gearIssue = "Equipment payload could not be parsed.";
        // An active profile with no report yet.
        orvane::AccountAuditSheetState noAudit;
        noAudit.hasActiveProfile = true;
        // Keeps the earlier report while a new audit is marked as running.
        orvane::AccountAuditSheetState running = AccountPreviewFixture::sheetState(now);
        running.isRunningAccountAudit = true;

        // The chain stops at the first failure, so the pictures after it are not attempted.
        const bool ok =
            renderPage(fixture, 1100, true, out, QStringLiteral("account-wide-dark.png")) &&
            renderPage(fixture, 700, false, out, QStringLiteral("account-narrow-light.png")) &&
            renderPage(empty, 900, true, out, QStringLiteral("account-empty-dark.png")) &&
            renderPage(failing, 900, true, out, QStringLiteral("account-warnings-dark.png")) &&
            renderSheet(AccountPreviewFixture::sheetState(now), true, out, QStringLiteral("audit-report-dark.png")) &&
            renderSheet(noAudit, true, out, QStringLiteral("audit-empty-dark.png")) &&
            renderSheet(running, false, out, QStringLiteral("audit-running-light.png"));
        return ok ? 0 : 1;
    });
}
