/*
 * Shows wiki pages in a dialog whose content follows a shared WikiBrowserModel. Buttons and link
 * clicks start model operations that nobody waits for; what they change comes back through the
 * observed fields, each of which triggers refresh(). That method takes a fresh content snapshot,
 * updates the toolbar and puts the page, a loading view or an unavailable notice in the stack. The
 * web view is created only when a page is first to be shown, and the first load begins when the
 * sheet is first shown.
 */
#include "screens/wiki/WikiBrowserSheet.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "features/wiki/WikiBrowserModel.h"
#include "features/wiki/WikiNavigationPolicy.h"
#include "features/wiki/WikiSupport.h"
#include "foundation/SystemClock.h"
#include "platform/ExternalOpener.h"
#include "platform/desktop/WikiWebModule.h"
#include "ui/FreshnessBadge.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneLoadingView.h"
#include "ui/OrvaneRowDivider.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// A strip painted in one theme colour at an opacity, following the window's scheme.
class WikiTintedStrip final : public QWidget {
public:
    WikiTintedStrip(ColorToken token, double opacity, QWidget* parent = nullptr)
        : QWidget(parent), token_(token), opacity_(opacity) {}

protected:
    // The scheme is looked up at each paint, so the strip needs only a repaint to take on a new
    // one.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), OrvaneTheme::color(token_, OrvaneTheme::isDark(this), opacity_));
    }

private:
    ColorToken token_;
    double opacity_;
};

// Both parameters live in the coroutine frame until the operation ends. The shared pointer
// therefore keeps the model alive if the sheet is closed midway, and the stored function keeps its
// captures alive, such as the address captured in acceptNavigation(). Taking either by reference
// would leave the running task with dangling data.
Task<void> runKeepingWikiModel(std::shared_ptr<WikiBrowserModel> model,
                               std::function<Task<void>(WikiBrowserModel&)> operation) {
    auto task = operation(*model);
    co_await task;
}

}  // namespace

WikiBrowserSheet::WikiBrowserSheet(std::shared_ptr<WikiBrowserModel> model, WikiWebModule& webModule,
                                   ExternalOpener& opener, QWidget* parent)
    : QDialog(parent), model_(std::move(model)), webModule_(webModule), opener_(opener) {
    setWindowTitle(QStringLiteral("Wiki"));
    setMinimumSize(640, 520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* toolbar = new QWidget(this);
    auto* row = new QHBoxLayout(toolbar);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(12);
    back_ = new OrvaneButton(QStringLiteral("Back"), OrvaneButtonRole::secondary, false, toolbar);
    back_->setLeadingSymbol(QStringLiteral("chevron.left"));
    row->addWidget(back_, 0, Qt::AlignVCenter);
    auto* titleBlock = new QWidget(toolbar);
    auto* titleColumn = new QVBoxLayout(titleBlock);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    titleColumn->setSpacing(2);
    title_ = new PlainLabel(QString(), TextStyle::sectionTitle, ColorToken::textPrimary, titleBlock);
    title_->setWordWrap(false);
    // A long title is cut, never wrapped or widening the sheet.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titleColumn->addWidget(title_);
    badgeRow_ = new QHBoxLayout();
    badgeRow_->setContentsMargins(0, 0, 0, 0);
    // The stretch goes in first; rebuildBadge() inserts at position 0, so the badge sits to its
    // left.
    badgeRow_->addStretch(1);
    titleColumn->addLayout(badgeRow_);
    row->addWidget(titleBlock, 1, Qt::AlignVCenter);
    row->addSpacing(12);
    pin_ = new OrvaneButton(QString(), OrvaneButtonRole::secondary, false, toolbar);
    pin_->setToolTip(QString::fromUtf8(WikiBrowserSheetContent::pinHelp));
    row->addWidget(pin_, 0, Qt::AlignVCenter);
    openInBrowser_ = new OrvaneButton(QStringLiteral("Open in Browser"), OrvaneButtonRole::secondary, false, toolbar);
    openInBrowser_->setLeadingSymbol(QStringLiteral("safari"));
    row->addWidget(openInBrowser_, 0, Qt::AlignVCenter);
    done_ = new OrvaneButton(QStringLiteral("Done"), OrvaneButtonRole::secondary, false, toolbar);
    row->addWidget(done_, 0, Qt::AlignVCenter);
    layout->addWidget(toolbar);
    layout->addWidget(new OrvaneRowDivider(ColorToken::borderDim, this));

    pages_ = new QStackedWidget(this);
    pageHost_ = new QWidget(pages_);
    auto* hostLayout = new QVBoxLayout(pageHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    pages_->addWidget(pageHost_);
    layout->addWidget(pages_, 1);

    auto* footer = new WikiTintedStrip(ColorToken::bgHeader, 0.35, this);
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(16, 12, 16, 12);
    footerRow->addWidget(new PlainLabel(toQString(WikiBrowserSheetContent::attribution()), TextStyle::caption,
                                        ColorToken::textSecondary, footer));
    footerRow->addStretch(1);
    layout->addWidget(footer);

    connect(back_, &QAbstractButton::clicked, this, [this] { start([](auto& m) { return m.goBack(); }); });
    connect(pin_, &QAbstractButton::clicked, this, [this] { start([](auto& m) { return m.togglePinned(); }); });
    connect(openInBrowser_, &QAbstractButton::clicked, this, [this] { openExternally(model_->pageURL()); });
    connect(done_, &QAbstractButton::clicked, this, &QDialog::accept);

    // The changed value itself is ignored: whichever field moved, refresh() reads the whole model
    // again, so the order in which fields change does not matter to the handler.
    const auto changed = [this](const auto&) { refresh(); };
    connections_.push_back(model_->pageTitle.observe(changed));
    connections_.push_back(model_->htmlToLoad.observe(changed));
    connections_.push_back(model_->freshness.observe(changed));
    connections_.push_back(model_->isPinned.observe(changed));
    connections_.push_back(model_->canGoBack.observe(changed));
    connections_.push_back(model_->isLoading.observe(changed));
    connections_.push_back(model_->loadIssue.observe(changed));
    // Fills in the title, pin label and page area for the first time. It has to follow the
    // creation of the widgets, because it uses them without null checks.
    refresh();
}

WikiBrowserSheet::~WikiBrowserSheet() {
    // Observers go first, so no model change, including one caused by the cancel below, can call
    // refresh() on a sheet being torn down. The model may live on after this, held by a running
    // operation.
    connections_.clear();
    // The view calls back into this sheet; it goes before the sheet's members.
    delete displayWidget_.data();
    model_->cancelInitialLoad();
}

QWidget* WikiBrowserSheet::pageArea() const { return pages_->currentWidget(); }

void WikiBrowserSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog gets a show event each time it is shown again; the flag limits the initial load to
    // the first.
    if (!started_) {
        started_ = true;
        start([](auto& m) { return m.loadInitialPage(); });
    }
}

// QDialog sends accept(), reject() and closing the window through done(), so cancelling here
// covers the Done button, Escape and the title bar alike.
void WikiBrowserSheet::done(int result) {
    model_->cancelInitialLoad();
    QDialog::done(result);
}

// Returns without waiting for the operation, so callers must not expect the model to have changed
// yet.
void WikiBrowserSheet::start(std::function<Task<void>(WikiBrowserModel&)> operation) {
    startDetached(runKeepingWikiModel(model_, std::move(operation)));
}

// An address the policy turns down is dropped without a message.
void WikiBrowserSheet::openExternally(const std::string& url) {
    if (WikiNavigationPolicy::mayOpenExternally(url)) {
        opener_.open(url);
    }
}

// Returns true only when the policy allows the navigation as it stands. In the other cases the
// answer is false, even when the address is passed on to the model or the external opener.
bool WikiBrowserSheet::acceptNavigation(const QUrl& url, bool isLinkClick) {
    const std::string text = url.toString(QUrl::FullyEncoded).toStdString();
    switch (WikiNavigationPolicy::decide(text, isLinkClick, WikiSupport::host, wikiDocumentScheme)) {
        case WikiNavigationPolicy::Decision::allow:
            return true;
        case WikiNavigationPolicy::Decision::handToModel:
            // The text is captured by value because the operation can outlast this call.
            start([text](auto& m) { return m.navigate(text); });
            return false;
        case WikiNavigationPolicy::Decision::openExternal:
            opener_.open(text);
            return false;
        case WikiNavigationPolicy::Decision::cancel:
            return false;
    }
    // Reached only for a value outside the cases above, and then the navigation is refused.
    return false;
}

void WikiBrowserSheet::documentLoadFinished(bool ok) { Q_EMIT pageLoadFinished(ok); }

void WikiBrowserSheet::refresh() {
    const auto next = WikiBrowserSheetContent::of(*model_, SystemClock().now());
    // Compared before content_ is overwritten, since afterwards the two would be equal. The null
    // check makes the first refresh build a badge widget even if there is no badge to show.
    const bool badgeChanged = next.badge != content_.badge || badge_ == nullptr;
    content_ = next;
    back_->setVisible(content_.showsBack);
    title_->setText(toQString(content_.title));
    title_->setToolTip(toQString(content_.title));
    pin_->setText(toQString(content_.pinLabel));
    pin_->setToolTip(toQString(content_.pinToolTip));
    pin_->setLeadingSymbol(toQString(content_.pinSymbol));
    pin_->setRole(content_.pinRole);
    if (badgeChanged) {
        rebuildBadge();
    }
    switch (content_.pageArea) {
        case WikiBrowserSheetContent::PageArea::page:
            showPage();
            break;
        case WikiBrowserSheetContent::PageArea::unavailable: {
            if (unavailable_ != nullptr && shownMessage_ == content_.areaMessage) {
                pages_->setCurrentWidget(unavailable_);
                break;
            }
            shownMessage_ = content_.areaMessage;
            // Deleting the old notice also takes it out of the stack, so repeated failures with
            // different messages do not pile up pages. On the first pass the pointer is null and
            // the delete does nothing.
            delete unavailable_;
            unavailable_ = new OrvaneEmptyState(
                EmptyStateContent{.title = QString::fromUtf8(WikiBrowserSheetContent::unavailableTitle),
                                  .message = toQString(content_.areaMessage),
                                  .systemImage = QStringLiteral("exclamationmark.triangle"),
                                  .contentIconSize = 72},
                pages_);
            pages_->addWidget(unavailable_);
            pages_->setCurrentWidget(unavailable_);
            break;
        }
        case WikiBrowserSheetContent::PageArea::loading:
            if (loading_ != nullptr && shownMessage_ == content_.areaMessage) {
                pages_->setCurrentWidget(loading_);
                break;
            }
            shownMessage_ = content_.areaMessage;
            delete loading_;
            loading_ = new OrvaneLoadingView(QString::fromUtf8(WikiBrowserSheetContent::loadingTitle),
                                             toQString(content_.areaMessage), pages_);
            pages_->addWidget(loading_);
            pages_->setCurrentWidget(loading_);
            break;
    }
}

void WikiBrowserSheet::rebuildBadge() {
    // Deletion also removes the old widget from the row. The new one is created without a parent
    // and gets one when it is inserted into the layout.
    delete badge_;
    badge_ = nullptr;
    if (content_.badge) {
        badge_ = new FreshnessBadge(content_.badge->state, content_.badge->timestamp);
    } else {
        // Keeps the title block's height steady while no badge shows.
        badge_ = new QWidget();
        badge_->setFixedHeight(0);
    }
    badgeRow_->insertWidget(0, badge_);
}

void WikiBrowserSheet::showPage() {
    // Creation is tried once. If the module yields no display, moduleMissing_ stops later
    // refreshes from trying again and from adding a second copy of the message, which then stays
    // in pageHost_.
    if (!display_ && !moduleMissing_) {
        display_ = webModule_.createDisplay(this, pageHost_);
        if (display_) {
            displayWidget_ = display_->widget();
            pageHost_->layout()->addWidget(displayWidget_);
        } else {
            moduleMissing_ = true;
            auto* message = new PlainLabel(QStringLiteral("The wiki page view is not installed, so this page can "
                                                          "only be opened in the browser."),
                                           TextStyle::body, ColorToken::textSecondary, pageHost_);
            message->setAlignment(Qt::AlignCenter);
            message->setWordWrap(true);
            pageHost_->layout()->addWidget(message);
        }
    }
    pages_->setCurrentWidget(pageHost_);
    // Runs on each refresh that shows the page, not only when the HTML has changed: after a pin
    // change, for instance, the display is given the current document again. With no HTML in the
    // model the display is left as it is.
    if (display_ && model_->htmlToLoad()) {
        display_->setDocument(QString::fromStdString(*model_->htmlToLoad()));
    }
}

}  // namespace orvane
