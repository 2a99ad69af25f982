/*
 * Shows one audit state at a time: setState() stores it, updates the header and the Re-run button,
 * and has rebuild() replace the badge and the whole body. The body is a loading view, an empty
 * state or the report's panels, which the helpers put together from titled panels, groups and
 * lines. fitPage() then sets the scrolled page's size by hand, and eventFilter() calls it again
 * when the viewport is resized or the page's layout changes. The two buttons only emit signals, so
 * a new state has to come from the owner.
 */
#include "screens/audit/AccountAuditSheet.h"

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/FreshnessBadge.h"
#include "ui/MetricView.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneLoadingView.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneRowDivider.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// Caps the content but not the page, which stays as wide as the viewport. At a viewport width of
// 900 the page margins leave 836, the content takes 720 and the remaining 116 is split evenly on
// both sides.
constexpr int contentMaximumWidth = 720;

// Gives the owner a vertical layout without margins. The owner must not have a layout yet, since
// Qt refuses to install a second one.
QVBoxLayout* column(QWidget* owner, int spacing) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

PlainLabel* wrapped(const std::string& text, TextStyle style, ColorToken color, QWidget* parent) {
    auto* label = new PlainLabel(toQString(text), style, color, parent);
    // Wrapping makes the label's height depend on its width, which is why fitPage() has to ask for
    // a height at a given width.
    label->setWordWrap(true);
    return label;
}

// Title above the reason, 4 points apart.
QWidget* lineOf(const std::string& title, TextStyle titleStyle, const std::string& reason, QWidget* parent) {
    auto* line = new QWidget(parent);
    QVBoxLayout* layout = column(line, 4);
    layout->addWidget(wrapped(title, titleStyle, ColorToken::textPrimary, line));
    layout->addWidget(wrapped(reason, TextStyle::caption, ColorToken::textSecondary, line));
    return line;
}

// Builds the group's title with its items below, or its empty text when there are none. The items
// are read through a pointer that must not be null; it is used only during this call, as the
// labels take converted text.
QWidget* itemGroup(const AccountAuditSheetState::ItemGroup& group, QWidget* parent) {
    auto* box = new QWidget(parent);
    QVBoxLayout* layout = column(box, 8);
    layout->addWidget(new PlainLabel(toQString(group.title), TextStyle::bodyEmphasis, ColorToken::textPrimary, box));
    if (group.items->empty()) {
        layout->addWidget(wrapped(group.emptyText, TextStyle::secondary, ColorToken::textSecondary, box));
        return box;
    }
    for (std::size_t i = 0; i < group.items->size(); ++i) {
        // The divider goes before each item but the first, so three items get two dividers and
        // none touches the title.
        if (i > 0) {
            layout->addWidget(new OrvaneRowDivider(ColorToken::borderDim, box));
        }
        const AccountAuditItem& item = (*group.items)[i];
        layout->addWidget(lineOf(item.title, TextStyle::body, item.reason, box));
    }
    return box;
}

OrvanePanel* titledPanel(const QString& title, QWidget* parent) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent);
    panel->contentLayout()->setSpacing(12);
    panel->contentLayout()->addWidget(new PlainLabel(title, TextStyle::sectionTitle, ColorToken::textPrimary, panel));
    return panel;
}

void addGroups(OrvanePanel* panel, const std::vector<AccountAuditSheetState::ItemGroup>& groups) {
    // Same rule as for items: the first group sits directly under the panel's title, and dividers
    // appear only between groups.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i > 0) {
            panel->contentLayout()->addWidget(new OrvaneRowDivider(ColorToken::borderDim, panel));
        }
        panel->contentLayout()->addWidget(itemGroup(groups[i], panel));
    }
}

}  // namespace

AccountAuditSheet::AccountAuditSheet(QWidget* parent)
    : QWidget(parent),
      format_(std::make_unique<LocalizedFormatter>()),
      done_(new OrvaneButton(QStringLiteral("Done"), OrvaneButtonRole::secondary, true, this)),
      rerun_(new OrvaneButton(QStringLiteral("Re-run"), OrvaneButtonRole::primary, true, this)),
      headerLine_(new PlainLabel(QString(), TextStyle::secondary, ColorToken::textSecondary, this)),
      badge_(new QWidget(this)),
      body_(new QWidget(this)) {
    setWindowTitle(QStringLiteral("Account Audit"));
    QVBoxLayout* outer = column(this, 0);

    auto* toolbar = new QWidget(this);
    auto* bar = new QHBoxLayout(toolbar);
    bar->setContentsMargins(16, 10, 16, 10);
    bar->addWidget(done_);
    bar->addStretch(1);
    bar->addWidget(rerun_);
    outer->addWidget(toolbar);

    auto* scroller = new QScrollArea(this);
    scroller_ = scroller;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always there keeps the viewport's width independent of the page's height. If
    // it came and went, a taller page would narrow the viewport, rewrap the text and change the
    // height again.
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroller->viewport()->setAutoFillBackground(false);
    auto* page = new QWidget(scroller);
    page_ = page;
    page->setAutoFillBackground(false);
    auto* centring = new QHBoxLayout(page);
    // The kit's page margins plus the sheet's own inset.
    centring->setContentsMargins(32, 32, 32, 32);
    auto* content = new QWidget(page);
    content->setMaximumWidth(contentMaximumWidth);
    QVBoxLayout* stack = column(content, 16);
    auto* header = new QWidget(content);
    QVBoxLayout* headerLines = column(header, 6);
    headerLines->addWidget(
        new PlainLabel(QStringLiteral("Account Audit"), TextStyle::screenTitle, ColorToken::textPrimary, header));
    // The line, like the badge and body holders, was created with the sheet as its parent, before
    // the header and content widgets existed, and moves to its real parent here.
    headerLine_->setParent(header);
    headerLine_->setWordWrap(true);
    headerLines->addWidget(headerLine_);
    badge_->setParent(header);
    // rebuild() uses the layouts of badge_ and body_ without checking for them, so both must be
    // installed before the setState() call at the end of this constructor.
    column(badge_, 0);
    headerLines->addWidget(badge_, 0, Qt::AlignLeft);
    stack->addWidget(header);
    body_->setParent(content);
    column(body_, 16);
    stack->addWidget(body_);
    stack->addStretch(1);
    // No alignment flag here: an aligned widget loses its height-for-width,
    // and the wrapped reasons would overlap.
    centring->addWidget(content, 1);
    // The scroll area is deliberately left non-resizable, so it does not size the page to the
    // viewport; fitPage() does that.
    scroller->setWidget(page);
    scroller->viewport()->installEventFilter(this);
    page->installEventFilter(this);
    outer->addWidget(scroller, 1);

    connect(done_, &QAbstractButton::clicked, this, &AccountAuditSheet::doneRequested);
    connect(rerun_, &QAbstractButton::clicked, this, &AccountAuditSheet::rerunRequested);
    // Draws the default state, so the header, button and body are filled in before the owner
    // passes anything.
    setState({});
}

AccountAuditSheet::~AccountAuditSheet() = default;

void AccountAuditSheet::setState(AccountAuditSheetState state) {
    // The state is stored first because everything after it, rebuild() included, reads state_ and
    // not the argument.
    state_ = std::move(state);
    rerun_->setEnabled(state_.canRerun());
    headerLine_->setText(toQString(state_.headerLine()));
    rebuild();
}

void AccountAuditSheet::rebuild() {
    for (QWidget* container : {badge_, body_}) {
        // Taking the item at 0 moves the rest down, so the loop ends when the layout is empty.
        // takeAt() hands over the item alone: it is deleted here, while its widget remains a child
        // of the container. That widget is only destroyed later by the event loop, so it is hidden
        // now, or it would still be drawn among the new rows.
        while (QLayoutItem* item = container->layout()->takeAt(0)) {
            if (QWidget* widget = item->widget()) {
                widget->hide();
                widget->deleteLater();
            }
            delete item;
        }
    }
    // The badge depends only on a report being held, not on the body, so the last audit's time can
    // stay in view while a new run is in progress.
    if (state_.latestAuditReport) {
        badge_->layout()->addWidget(
            new FreshnessBadge(FreshnessState::cached, state_.latestAuditReport->createdAt, badge_));
    }
    badge_->setVisible(state_.latestAuditReport.has_value());

    QLayout* body = body_->layout();
    switch (state_.body()) {
        case AccountAuditSheetState::Body::running:
            body->addWidget(new OrvaneLoadingView(QStringLiteral("Running account audit"),
                                                  QStringLiteral("Checking unlocks, quests, and diary tasks against "
                                                                 "your snapshot."),
                                                  body_));
            // This case and the empty one return early, so each has to fit the page itself; the
            // report case does so at the end.
            fitPage();
            return;
        case AccountAuditSheetState::Body::empty:
            body->addWidget(new OrvaneEmptyState(
                EmptyStateContent{
                    .title = QStringLiteral("No audit yet"),
                    .message = QStringLiteral("Run an audit after your first hiscore snapshot to see quick wins."),
                    .systemImage = QStringLiteral("sparkle.magnifyingglass"),
                    .contentIconSize = 72,
                },
                body_));
            fitPage();
            return;
        case AccountAuditSheetState::Body::report:
            break;
    }

    // Only the report case gets this far, and it dereferences the optional without a check. The
    // state must therefore never answer `report` while latestAuditReport is empty.
    const AccountAuditReport& report = state_.latestAuditReport->report;
    OrvanePanel* wins = titledPanel(QStringLiteral("Quick wins"), body_);
    addGroups(wins, AccountAuditSheetState::quickWinGroups(report));
    body->addWidget(wins);

    OrvanePanel* summary = titledPanel(QStringLiteral("Snapshot summary"), body_);
    auto* metrics = new QWidget(summary);
    auto* metricRow = new QHBoxLayout(metrics);
    metricRow->setContentsMargins(0, 0, 0, 0);
    metricRow->setSpacing(16);
    metricRow->addWidget(new MetricView(QStringLiteral("Combat"), toQString(AccountAuditSheetState::combatText(report)),
                                        std::nullopt, QStringLiteral("shield.lefthalf.filled"), metrics));
    metricRow->addWidget(new MetricView(QStringLiteral("Total level"),
                                        toQString(AccountAuditSheetState::totalLevelText(report, *format_)),
                                        std::nullopt, QStringLiteral("chart.bar"), metrics));
    // The stretch takes up the spare width, keeping both metrics together at the left.
    metricRow->addStretch(1);
    summary->contentLayout()->addWidget(metrics);
    addGroups(summary, AccountAuditSheetState::summaryGroups(report));
    body->addWidget(summary);

    // Without nudges the whole panel is left out, title included, whereas an empty item group
    // still shows its title and a line of text.
    if (!report.setupNudges.empty()) {
        OrvanePanel* nudges = titledPanel(QStringLiteral("Setup nudges"), body_);
        for (std::size_t i = 0; i < report.setupNudges.size(); ++i) {
            if (i > 0) {
                nudges->contentLayout()->addWidget(new OrvaneRowDivider(ColorToken::borderDim, nudges));
            }
            const AccountAuditNudge& nudge = report.setupNudges[i];
            nudges->contentLayout()->addWidget(lineOf(nudge.title, TextStyle::bodyEmphasis, nudge.reason, nudges));
        }
        body->addWidget(nudges);
    }
    fitPage();
}

// The page is as tall as its wrapped lines need at the viewport's width; a
// resizable scroll widget would squeeze them into each other instead.
void AccountAuditSheet::fitPage() {
    const int width = scroller_->viewport()->width();
    // Activating the layout first makes it take in rows just added or removed, so the height asked
    // for next is not an outdated one.
    page_->layout()->activate();
    const int height = page_->hasHeightForWidth() ? page_->heightForWidth(width) : page_->sizeHint().height();
    // The viewport's height is the lower limit. In a 700 by 500 viewport, content needing 900
    // gives a 700 by 900 page that scrolls, and content needing 300 gives a page of 700 by 500.
    page_->resize(width, std::max(height, scroller_->viewport()->height()));
}

bool AccountAuditSheet::eventFilter(QObject* watched, QEvent* event) {
    // New rows appear a turn of the event loop after they are added; the
    // page's layout request follows them.
    if ((watched == scroller_->viewport() && event->type() == QEvent::Resize) ||
        (watched == page_ && event->type() == QEvent::LayoutRequest)) {
        // fitPage() resizes the page and not the viewport, and the page's own resize events are
        // not matched above, so the call does not trigger itself through them.
        fitPage();
    }
    // The event is passed on rather than swallowed, so the viewport and the page still handle it
    // themselves.
    return QWidget::eventFilter(watched, event);
}

void AccountAuditSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
}

}  // namespace orvane
