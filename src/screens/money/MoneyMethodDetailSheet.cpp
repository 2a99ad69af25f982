/*
 * Builds a modal sheet for one ranked method and fills it in as data arrives. The constructor sets
 * up a fixed frame (scroll area, canvas, column) and draws a first content widget from the method
 * alone. Each show starts a detached coroutine whose callbacks store prices, an error text or
 * session stats in members and then call rebuild(), which replaces the whole content widget. The
 * make functions read those members afresh every time, so no label is updated in place. A
 * generation counter, raised on each show and hide, ties a result to the showing that asked for
 * it.
 */
#include "screens/money/MoneyMethodDetailSheet.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QPointer>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>
#include <functional>

#include "features/money/MoneyMakingPageText.h"
#include "features/money/MoneyMakingToolModel.h"
#include "features/money/MoneyMethodDetailText.h"
#include "records/facts/FactSource.h"
#include "records/money/MoneyMethodDerivedValues.h"
#include "screens/wiki/WikiOpenButton.h"
#include "ui/FreshnessBadge.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneSparkline.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SourceBadge.h"

namespace orvane {
namespace {

// fromStdString reads the bytes as UTF-8, so the records' texts must be in that encoding.
QString sheetQt(const std::string& text) { return QString::fromStdString(text); }

// The panel comes back without a parent. The layout it is added to takes ownership, and callers
// put their rows in contentLayout().
OrvanePanel* sheetPanel(const QString& name, int spacing) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard);
    panel->setObjectName(name);
    panel->contentLayout()->setSpacing(spacing);
    return panel;
}

// Wrapping matters because the scroll area has no horizontal bar: a long unwrapped line would
// widen the content past the viewport, out of reach. An empty name leaves the label without an
// object name.
PlainLabel* sheetLabel(const QString& text, TextStyle style, ColorToken color, const QString& name = {}) {
    auto* label = new PlainLabel(text, style, color);
    label->setWordWrap(true);
    if (!name.isEmpty()) {
        label->setObjectName(name);
    }
    return label;
}

// Prices first, then the sessions; each result reaches the sheet only while
// it still shows the appearance that asked.
Task<void> runMethodDetailLoad(MoneyMakingToolModel& model, GameMoneyMethod method,
                               QPointer<MoneyMethodDetailSheet> sheet,
                               std::function<void(std::map<std::int64_t, CachedPrice>)> priced,
                               std::function<void(std::string)> failed,
                               std::function<void(std::vector<MethodSessionStat>)> sessions) {
    // A method without detail, or whose detail names no items, has nothing to price and goes
    // straight to the sessions.
    if (method.detail && !allItemIDs(*method.detail).empty()) {
        std::optional<std::string> issue;
        try {
            auto request = model.pricesForItems(allItemIDs(*method.detail));
            auto lookup = co_await request;
            // The sheet may have been destroyed during the wait, which turns the QPointer null.
            // The callbacks hold a bare this, so they may be called only after this check. A sheet
            // that was merely closed, or closed and reopened, still passes here and is sorted out
            // by the generation check inside the callback.
            if (sheet) {
                priced(std::move(lookup.prices));
            }
        } catch (const std::exception& error) {
            // The error is kept as text and reported after the try block, so a failed price lookup
            // does not stop the session read that follows.
            issue = error.what();
        } catch (...) {
            issue = "The prices could not be loaded.";
        }
        if (issue && sheet) {
            failed(std::move(*issue));
        }
    }
    // With the sheet gone there is no one to show the sessions to, so the read is not started.
    if (!sheet) {
        co_return;
    }
    // This is the last use of method, so it can be moved; the price step above still needed its
    // detail.
    auto read = model.moneyMethodSessionStats(std::move(method));
    auto stats = co_await read;
    if (sheet) {
        sessions(std::move(stats));
    }
}

}  // namespace

// The sheet keeps a reference to the model, and a running load holds one too, so the model must
// outlive both. From here on the code reads ranked_, since the ranked parameter has been moved
// from. Without a parent to copy the scheme from, the sheet is dark.
MoneyMethodDetailSheet::MoneyMethodDetailSheet(MoneyMakingToolModel& model, RankedMoneyMethod ranked, QWidget* parent)
    : QDialog(parent), model_(model), ranked_(std::move(ranked)) {
    setObjectName(QStringLiteral("money-method-sheet"));
    setWindowModality(Qt::WindowModal);
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    setWindowTitle(sheetQt(ranked_.method.name));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("money-method-sheet-scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The canvas follows the viewport's width, which gives the wrapping labels a width to wrap at.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumSize(520, 560);
    // Neither the viewport nor the canvas fills its background, so what paintEvent draws on the
    // sheet shows through behind the panels.
    scroll->viewport()->setAutoFillBackground(false);
    auto* canvas = new QWidget;
    canvas->setAutoFillBackground(false);
    column_ = new QVBoxLayout(canvas);
    column_->setContentsMargins(16, 16, 16, 16);
    scroll->setWidget(canvas);
    outer->addWidget(scroll);
    // Needs column_ to be set. The sheet thus has its full structure before the first show, with
    // prices and sessions still empty.
    rebuild();
}

void MoneyMethodDetailSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, such as a restore after minimising. They do
    // not start a new load; only a show made by the program does.
    if (!event->spontaneous()) {
        loadDetailData();
    }
}

void MoneyMethodDetailSheet::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Minimising hides the window spontaneously and keeps the loaded data and any load in
    // progress.
    if (!event->spontaneous()) {
        // Closing discards the state; a load still under way finds nothing to fill.
        ++generation_;
        ioPrices_.clear();
        personalStats_.clear();
        priceIssue_.reset();
    }
}

void MoneyMethodDetailSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

void MoneyMethodDetailSheet::loadDetailData() {
    // Each callback carries the number current when its load began. For example, the first show
    // makes it 1, closing makes it 2 and reopening makes it 3; a late result carrying 1 no longer
    // matches 3 and is dropped, even though the sheet is visible again.
    const auto generation = ++generation_;
    startDetached(runMethodDetailLoad(
        model_, ranked_.method, QPointer<MoneyMethodDetailSheet>(this),
        [this, generation](std::map<std::int64_t, CachedPrice> prices) { pricesLoaded(generation, std::move(prices)); },
        [this, generation](std::string issue) { priceLoadFailed(generation, std::move(issue)); },
        [this, generation](std::vector<MethodSessionStat> stats) { sessionsLoaded(generation, std::move(stats)); }));
}

// A success also clears the issue, so an error line and fresh prices do not stand side by side.
void MoneyMethodDetailSheet::pricesLoaded(std::uint64_t generation, std::map<std::int64_t, CachedPrice> prices) {
    if (generation != generation_) {
        return;
    }
    ioPrices_ = std::move(prices);
    priceIssue_.reset();
    rebuild();
}

// Leaves ioPrices_ as it is and adds the issue; makeIO() shows the text below the tables.
void MoneyMethodDetailSheet::priceLoadFailed(std::uint64_t generation, std::string issue) {
    if (generation != generation_) {
        return;
    }
    priceIssue_ = std::move(issue);
    rebuild();
}

// Arrives after the price step has finished or been skipped, so a method with items is normally
// rebuilt twice per showing: once for prices or their failure, once for sessions.
void MoneyMethodDetailSheet::sessionsLoaded(std::uint64_t generation, std::vector<MethodSessionStat> stats) {
    if (generation != generation_) {
        return;
    }
    personalStats_ = std::move(stats);
    rebuild();
}

// Replaces the content as a whole. Pointers to widgets inside the old content must not be kept
// across a call, because it is deleted soon after.
void MoneyMethodDetailSheet::rebuild() {
    if (content_ != nullptr) {
        column_->removeWidget(content_);
        content_->hide();
        // Deletion waits for the event loop, so the old content is detached at once. Otherwise a
        // search of the sheet by object name could still find the old widgets beside the new ones.
        content_->setParent(nullptr);
        content_->deleteLater();
    }
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("money-method-sheet-content"));
    auto* stack = new QVBoxLayout(content_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    stack->addWidget(makeHeader());
    stack->addWidget(makeEligibility());
    // Steps, inputs and outputs, and the profit line need the detail. The header, requirements,
    // history and wiki panels are shown without it.
    if (const auto& detail = ranked_.method.detail) {
        stack->addWidget(makeSteps(*detail));
        stack->addWidget(makeIO(*detail));
        // Worked out anew on each rebuild from the current ioPrices_ and the model's clock, so the
        // estimate follows the prices when they arrive.
        stack->addWidget(
            sheetLabel(sheetQt(MoneyMethodDetailText::profitLine(ranked_.method, *detail, ioPrices_, model_.now())),
                       TextStyle::caption, ColorToken::textSecondary, QStringLiteral("money-method-profit")));
        if (detail->varianceNote) {
            stack->addWidget(sheetLabel(sheetQt(*detail->varianceNote), TextStyle::caption, ColorToken::textSecondary,
                                        QStringLiteral("money-method-variance")));
        }
    }
    stack->addWidget(makeHistory());
    stack->addWidget(makeWiki());
    // Takes up spare height, so a short sheet keeps its panels together at the top.
    stack->addStretch(1);
    column_->addWidget(content_);
}

// The nested layouts start without a parent; adding them to rows hands them and their widgets to
// header.
QWidget* MoneyMethodDetailSheet::makeHeader() {
    const auto& method = ranked_.method;
    auto* header = new QWidget;
    auto* rows = new QVBoxLayout(header);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);
    auto* first = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(sheetLabel(sheetQt(method.name), TextStyle::screenTitle, ColorToken::textPrimary));
    titles->addWidget(sheetLabel(sheetQt(MoneyMethodDetailText::subtitle(method)), TextStyle::secondary,
                                 ColorToken::textSecondary, QStringLiteral("money-method-subtitle")));
    first->addLayout(titles, 1);
    auto* close = new OrvaneButton(QStringLiteral("Close"), OrvaneButtonRole::secondary, true);
    close->setObjectName(QStringLiteral("money-method-close"));
    // reject() hides the dialog, so this button ends in hideEvent() and its clearing of the loaded
    // state.
    connect(close, &OrvaneButton::clicked, this, &QDialog::reject);
    first->addWidget(close, 0, Qt::AlignTop);
    rows->addLayout(first);
    auto* second = new QHBoxLayout;
    second->setSpacing(12);
    second->addWidget(new FreshnessBadge(FreshnessState::bundled, model_.contentGeneratedAt().value_or(model_.now())));
    // Built directly because sheetLabel() takes no font and turns wrapping on; the band uses the
    // digits font and stays on one line.
    auto* band = new PlainLabel(sheetQt(MoneyMakingPageText::bandText(method.gpHrLow, method.gpHrHigh)),
                                OrvaneTheme::digitsFont(TextStyle::caption), ColorToken::accentMoss);
    band->setObjectName(QStringLiteral("money-method-band"));
    second->addWidget(band);
    if (method.detail && isObservationPending(*method.detail)) {
        second->addWidget(sheetLabel(QStringLiteral("Detail observation-pending"), TextStyle::caption,
                                     ColorToken::accentAmber, QStringLiteral("money-method-pending")));
    }
    second->addStretch(1);
    rows->addLayout(second);
    return header;
}

// Missing requirements get one clay line per shortfall. Any other kind gives a single text, moss
// when met and in the secondary colour when not known to be either.
QWidget* MoneyMethodDetailSheet::makeEligibility() {
    auto* panel = sheetPanel(QStringLiteral("money-method-requirements"), 8);
    panel->contentLayout()->addWidget(new OrvaneSectionHeader(QStringLiteral("Requirements")));
    const auto eligibility = MoneyMakingPageText::eligibility(ranked_);
    if (eligibility.kind == MoneyMethodEligibilityText::Kind::missing) {
        for (const auto& shortfall : eligibility.shortfalls) {
            panel->contentLayout()->addWidget(
                sheetLabel(sheetQt(shortfall), TextStyle::caption, ColorToken::accentClay));
        }
    } else {
        panel->contentLayout()->addWidget(sheetLabel(sheetQt(eligibility.text), TextStyle::caption,
                                                     eligibility.kind == MoneyMethodEligibilityText::Kind::met
                                                         ? ColorToken::accentMoss
                                                         : ColorToken::textSecondary));
    }
    return panel;
}

QWidget* MoneyMethodDetailSheet::makeSteps(const MoneyMethodDetail& detail) {
    auto* panel = sheetPanel(QStringLiteral("money-method-steps"), 8);
    auto* header =
        new OrvaneSectionHeader(QStringLiteral("Steps"), sheetQt(MoneyMethodDetailText::stepsDetail(detail)));
    panel->contentLayout()->addWidget(header);
    const auto lines = MoneyMethodDetailText::stepLines(detail);
    // The text points to the guide "below", so the wiki panel has to stay after this one in
    // rebuild(). The loop that follows then adds nothing.
    if (lines.empty()) {
        panel->contentLayout()->addWidget(
            sheetLabel(QStringLiteral("Steps not curated yet \u2014 open the wiki guide below."), TextStyle::secondary,
                       ColorToken::textSecondary));
    }
    for (const auto& line : lines) {
        panel->contentLayout()->addWidget(
            sheetLabel(sheetQt(line), TextStyle::body, ColorToken::textPrimary, QStringLiteral("money-method-step")));
    }
    return panel;
}

QWidget* MoneyMethodDetailSheet::makeIO(const MoneyMethodDetail& detail) {
    auto* panel = sheetPanel(QStringLiteral("money-method-io"), 12);
    panel->contentLayout()->addWidget(
        new OrvaneSectionHeader(QStringLiteral("Inputs / outputs"), sheetQt(MoneyMethodDetailText::ioDetail(detail))));
    // The note replaces the tables only when both lists are empty. With inputs but no outputs,
    // both tables are made and the outputs table shows just its title.
    if (detail.inputs.empty() && detail.outputs.empty()) {
        panel->contentLayout()->addWidget(
            sheetLabel(QStringLiteral("No IO list in content yet (band method or observation-pending)."),
                       TextStyle::secondary, ColorToken::textSecondary, QStringLiteral("money-method-no-io")));
    } else {
        panel->contentLayout()->addWidget(sheetLabel(QStringLiteral("Price side: inputs at low, outputs at high"),
                                                     TextStyle::caption, ColorToken::textSecondary));
        // The last argument picks the price side and the table's object name: false for what the
        // player buys, true for what is sold.
        panel->contentLayout()->addWidget(makeIOTable(QStringLiteral("Inputs"), detail.inputs, false));
        panel->contentLayout()->addWidget(makeIOTable(QStringLiteral("Outputs (post GE tax)"), detail.outputs, true));
    }
    // Stands outside the branch above, so an issue is shown whether or not there are tables.
    if (priceIssue_) {
        panel->contentLayout()->addWidget(sheetLabel(sheetQt(*priceIssue_), TextStyle::caption, ColorToken::accentAmber,
                                                     QStringLiteral("money-method-price-issue")));
    }
    return panel;
}

QWidget* MoneyMethodDetailSheet::makeIOTable(const QString& title, const std::vector<MoneyMethodIOLine>& lines,
                                             bool sellSide) {
    auto* table = new QWidget;
    table->setObjectName(sellSide ? QStringLiteral("money-method-outputs") : QStringLiteral("money-method-inputs"));
    auto* rows = new QVBoxLayout(table);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    rows->addWidget(sheetLabel(title, TextStyle::caption, ColorToken::textSecondary));
    for (const auto& line : lines) {
        auto* row = new QHBoxLayout;
        row->addWidget(
            new PlainLabel(sheetQt(model_.itemDisplayName(line.itemID)), TextStyle::body, ColorToken::textPrimary), 1);
        auto* quantity = new PlainLabel(sheetQt(MoneyMethodDetailText::quantityPerHour(line.qtyPerHour)),
                                        OrvaneTheme::digitsFont(TextStyle::caption), ColorToken::textSecondary);
        quantity->setObjectName(QStringLiteral("money-io-quantity"));
        row->addWidget(quantity);
        // Looked up in ioPrices_ on every rebuild. An item without a price still gets its row,
        // with the cell in amber instead of moss.
        const auto price = MoneyMethodDetailText::unitPrice(line.itemID, ioPrices_, sellSide);
        auto* cell = new PlainLabel(sheetQt(MoneyMethodDetailText::unitPriceText(price)),
                                    OrvaneTheme::digitsFont(TextStyle::caption),
                                    price ? ColorToken::accentMoss : ColorToken::accentAmber);
        cell->setObjectName(QStringLiteral("money-io-price"));
        // Every row is its own layout, so columns do not share widths. The minimum width and right
        // alignment keep prices flush right, and quantities line up as long as the price texts fit
        // within 72.
        cell->setMinimumWidth(72);
        cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(cell);
        rows->addLayout(row);
    }
    return table;
}

QWidget* MoneyMethodDetailSheet::makeHistory() {
    const auto& method = ranked_.method;
    auto* panel = sheetPanel(QStringLiteral("money-method-history"), 12);
    panel->contentLayout()->addWidget(new OrvaneSectionHeader(QStringLiteral("Your history")));
    // Before the sessions arrive this is asked with an empty personalStats_, and the rebuild in
    // sessionsLoaded() asks again with the real list.
    const auto summary = MoneyMethodDetailText::personalSummary(ranked_, personalStats_);
    if (!summary) {
        panel->contentLayout()->addWidget(sheetLabel(sheetQt(MoneyMethodDetailText::noHistoryText(method)),
                                                     TextStyle::secondary, ColorToken::textSecondary,
                                                     QStringLiteral("money-method-no-history")));
        return panel;
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(new SourceBadge(FactSource::inferred));
    row->addWidget(sheetLabel(sheetQt(MoneyMethodDetailText::historyLine(*summary, method)), TextStyle::body,
                              ColorToken::textPrimary, QStringLiteral("money-method-history-line")),
                   1);
    panel->contentLayout()->addLayout(row);
    panel->contentLayout()->addWidget(
        sheetLabel(sheetQt(summary->becauseLine), TextStyle::caption, ColorToken::textSecondary));
    if (MoneyMethodDetailText::showsSparkline(*summary)) {
        std::vector<double> points;
        // The sparkline takes doubles, so the session rates are converted one by one in their
        // given order.
        for (const auto rate : summary->sessionRates) {
            points.push_back(static_cast<double>(rate));
        }
        auto* sparkline = new OrvaneSparkline(std::move(points));
        sparkline->setObjectName(QStringLiteral("money-method-sparkline"));
        sparkline->setAccessibleName(QStringLiteral("Personal session rate sparkline"));
        sparkline->setFixedHeight(48);
        panel->contentLayout()->addWidget(sparkline);
    }
    return panel;
}

QWidget* MoneyMethodDetailSheet::makeWiki() {
    const auto& method = ranked_.method;
    auto* panel = sheetPanel(QStringLiteral("money-method-wiki"), 12);
    panel->contentLayout()->addWidget(
        new OrvaneSectionHeader(QStringLiteral("Wiki guide"), QStringLiteral("Cached when opened")));
    panel->contentLayout()->addWidget(
        sheetLabel(QStringLiteral("Open the money-making guide in the in-app wiki. Pin it there for offline use."),
                   TextStyle::secondary, ColorToken::textSecondary));
    // The button receives the model's page request together with the title and URL, so no click
    // handler is connected here.
    auto* open = new WikiOpenButton(model_.wikiPageRequest(), method.name, method.wikiURL, QStringLiteral("Open guide"),
                                    OrvaneButtonRole::primary, false);
    open->setObjectName(QStringLiteral("money-method-open-guide"));
    // Left alignment keeps the button at its own width instead of stretching it across the panel.
    panel->contentLayout()->addWidget(open, 0, Qt::AlignLeft);
    return panel;
}

}  // namespace orvane
