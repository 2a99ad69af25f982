#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

#include "features/wiki/WikiBrowserSheetContent.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"
#include "platform/desktop/WikiPageDisplay.h"

class QHBoxLayout;
class QStackedWidget;
class QVBoxLayout;

namespace orvane {

class ExternalOpener;
class OrvaneButton;
class PlainLabel;
class WikiBrowserModel;
class WikiWebModule;

// The in-application wiki viewer: a window-modal dialog with a toolbar (back,
// title and freshness, pin, "Open in Browser", "Done"), the page and the
// wiki's attribution. Everything shown is the browser model's state; its
// first load starts when the sheet is first shown and is dropped when the
// sheet closes.
class WikiBrowserSheet final : public QDialog, private WikiPageNavigation {
    Q_OBJECT
public:
    WikiBrowserSheet(std::shared_ptr<WikiBrowserModel> model, WikiWebModule& webModule, ExternalOpener& opener,
                     QWidget* parent = nullptr);
    ~WikiBrowserSheet() override;

    WikiBrowserModel& model() const { return *model_; }
    const WikiBrowserSheetContent& content() const { return content_; }
    // The page view, once a document is shown; null before or without the module.
    WikiPageDisplay* pageDisplay() const { return display_; }
    OrvaneButton* backButton() const { return back_; }
    OrvaneButton* pinButton() const { return pin_; }
    OrvaneButton* openInBrowserButton() const { return openInBrowser_; }
    OrvaneButton* doneButton() const { return done_; }
    QWidget* pageArea() const;
    // Hands `url` to the desktop when it is an http, https or mail address.
    void openExternally(const std::string& url);

Q_SIGNALS:
    // The page view finished loading a document.
    void pageLoadFinished(bool ok);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    bool acceptNavigation(const QUrl& url, bool isLinkClick) override;
    void documentLoadFinished(bool ok) override;
    void refresh();
    void rebuildBadge();
    void showPage();
    void start(std::function<Task<void>(WikiBrowserModel&)> operation);

    std::shared_ptr<WikiBrowserModel> model_;
    WikiWebModule& webModule_;
    ExternalOpener& opener_;
    WikiBrowserSheetContent content_;
    bool started_ = false;
    OrvaneButton* back_;
    PlainLabel* title_;
    QHBoxLayout* badgeRow_;
    QWidget* badge_ = nullptr;
    OrvaneButton* pin_;
    OrvaneButton* openInBrowser_;
    OrvaneButton* done_;
    QStackedWidget* pages_;
    QWidget* unavailable_ = nullptr;
    QWidget* loading_ = nullptr;
    // The message of the empty state or loading view on screen.
    std::string shownMessage_;
    QWidget* pageHost_;
    WikiPageDisplay* display_ = nullptr;
    QPointer<QWidget> displayWidget_;
    bool moduleMissing_ = false;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
