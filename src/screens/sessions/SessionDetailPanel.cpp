/*
 * Shows one session as a summary panel above a timeline whose rows can be shared by press or key.
 * The constructor builds the fixed widgets and then calls refresh, which writes the texts, arms
 * the clock, fits the layout to the width and brings the timeline up to date. setSummary runs the
 * same refresh for later data. Between refreshes a single-shot timer rewrites the length and
 * totals of an open session. Choices in the two pickers go to the model, and a session's method
 * tag is loaded from it through a callback.
 */
#include "screens/sessions/SessionDetailPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

#include "features/sessions/SessionDateFormatters.h"
#include "features/sessions/SessionDetailContent.h"
#include "features/sessions/SessionTicker.h"
#include "features/sessions/SessionTimelineBuilder.h"
#include "features/sessions/SessionTimelinePlaces.h"
#include "features/sessions/SessionTimelineRowContent.h"
#include "features/sessions/SessionsPageModel.h"
#include "features/sessions/SidebarSessionCardContent.h"
#include "screens/sessions/SessionTimelineDelegate.h"
#include "screens/sessions/SessionTimelineListModel.h"
#include "screens/sessions/ShareCardPresenter.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {

namespace {

const char* const kNoMethodTag = "No method tag";

// Keeps the order of SessionDetailContent::kinds, because chooseKind uses the picked index to look
// up the kind there.
QStringList kindOptions() {
    QStringList options;
    for (const auto kind : SessionDetailContent::kinds) {
        options << toQString(SessionDetailContent::kindLabel(kind));
    }
    return options;
}

}  // namespace

void TimelineListView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        event->modifiers() == Qt::NoModifier) {
        const QModelIndex current = currentIndex();
        if (current.isValid() && current.data(SessionTimelineListModel::hasShareRole).toBool()) {
            Q_EMIT shareRequested(current.row());
            event->accept();
            return;
        }
    }
    QListView::keyPressEvent(event);
}

void TimelineListView::focusInEvent(QFocusEvent* event) {
    // Tabbing in lands on the newest row, so the keys have a row to act on.
    if (!currentIndex().isValid() && model() != nullptr && model()->rowCount() > 0) {
        setCurrentIndex(model()->index(0, 0));
    }
    QListView::focusInEvent(event);
}

SessionDetailPanel::SessionDetailPanel(SessionsPageModel& model, PlayerSessionSummary summary, QWidget* parent)
    : QWidget(parent), model_(model), summary_(std::move(summary)) {
    setObjectName(QStringLiteral("session-detail"));
    // Growing with the timeline repaints only what appeared (the page's containers paint nothing).
    setAttribute(Qt::WA_StaticContents);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* summaryPanel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    summaryPanel_ = summaryPanel;
    summaryPanel->contentLayout()->setSpacing(12);
    header_ = new QGridLayout;
    header_->setHorizontalSpacing(12);
    header_->setVerticalSpacing(10);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    date_ = new PlainLabel({}, TextStyle::sectionTitle, ColorToken::textPrimary, summaryPanel);
    date_->setObjectName(QStringLiteral("session-date"));
    date_->setWordWrap(true);
    duration_ = new PlainLabel({}, TextStyle::caption, ColorToken::textSecondary, summaryPanel);
    duration_->setObjectName(QStringLiteral("session-duration"));
    titles->addWidget(date_);
    titles->addWidget(duration_);
    header_->addLayout(titles, 0, 0);
    header_->setColumnStretch(0, 1);
    // Not added to header_ here: the first arrangeForWidth, reached through refresh below, puts
    // the pickers in their cell. The four totals wait for their grid cells in the same way.
    pickers_ = new QWidget(summaryPanel);
    pickers_->setObjectName(QStringLiteral("session-pickers"));
    auto* pickersLayout = new QHBoxLayout(pickers_);
    pickersLayout->setContentsMargins(0, 0, 0, 0);
    pickersLayout->setSpacing(8);
    // A holder of its own lets showMethodTag exchange the dropdown without touching the order of
    // the pickers.
    methodHolder_ = new QWidget(pickers_);
    auto* holderLayout = new QHBoxLayout(methodHolder_);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    // Starts with an empty list, so showMethodTag finds a difference on its first call and puts a
    // filled picker in its place.
    method_ = new OrvaneDropdown({}, {}, QString::fromUtf8(kNoMethodTag), 170, 0, methodHolder_);
    holderLayout->addWidget(method_);
    method_->setObjectName(QStringLiteral("session-method"));
    method_->setAccessibleName(QStringLiteral("Method"));
    method_->setToolTip(
        QString::fromUtf8("Manual money-method tag \u2014 ranks above NPC loot matching for personal rates."));
    kind_ = new OrvaneDropdown({}, kindOptions(), {}, 150, 0, pickers_);
    kind_->setObjectName(QStringLiteral("session-kind"));
    kind_->setAccessibleName(QStringLiteral("Kind"));
    kind_->setToolTip(
        QStringLiteral("Learning sessions are excluded from every average and total elsewhere in Orvane RS."));
    pickersLayout->addWidget(methodHolder_);
    pickersLayout->addWidget(kind_);
    summaryPanel->contentLayout()->addLayout(header_);
    summaryPanel->contentLayout()->addWidget(new TodayDivider(summaryPanel));

    totalsGrid_ = new QGridLayout;
    totalsGrid_->setHorizontalSpacing(24);
    totalsGrid_->setVerticalSpacing(10);
    // Empty stats serve for the labels alone; showLengthAndTotals fills in the values. There must
    // be exactly four, since arrangeForWidth reads all four metrics_ without a null check.
    const auto labels = SessionDetailContent::totals({});
    for (std::size_t i = 0; i < labels.size(); ++i) {
        metrics_[i] = new QWidget(summaryPanel);
        auto* metric = new QVBoxLayout(metrics_[i]);
        metric->setContentsMargins(0, 0, 0, 0);
        metric->setSpacing(1);
        metric->addWidget(
            new PlainLabel(toQString(labels[i].label), TextStyle::caption, ColorToken::textSecondary, metrics_[i]));
        totals_[i] = new PlainLabel({}, OrvaneTheme::tabularFiguresFont(TextStyle::bodyEmphasis),
                                    ColorToken::textPrimary, metrics_[i]);
        totals_[i]->setObjectName(QStringLiteral("session-total-%1").arg(i));
        metric->addWidget(totals_[i]);
    }
    summaryPanel->contentLayout()->addLayout(totalsGrid_);
    column->addWidget(summaryPanel);

    auto* timelinePanel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    timeline_ = new QWidget(timelinePanel);
    timeline_->setObjectName(QStringLiteral("session-timeline"));
    timeline_->setAttribute(Qt::WA_StaticContents);
    timelineLayout_ = new QVBoxLayout(timeline_);
    timelineLayout_->setContentsMargins(0, 0, 0, 0);
    timelineLayout_->setSpacing(12);
    timelinePanel->contentLayout()->addWidget(timeline_);
    column->addWidget(timelinePanel);
    column->addStretch(1);

    connect(method_, &OrvaneDropdown::selectionChanged, this,
            [this](int index, const QString&) { chooseMethod(index); });
    connect(kind_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) { chooseKind(index); });

    // Made before refresh runs, since armLengthClock uses the timer even when it only stops it.
    lengthClock_ = new QTimer(this);
    lengthClock_->setObjectName(QStringLiteral("session-length-clock"));
    lengthClock_->setSingleShot(true);
    lengthClock_->setTimerType(Qt::PreciseTimer);
    connect(lengthClock_, &QTimer::timeout, this, [this] {
        showLengthAndTotals();
        armLengthClock();
    });

    refresh();
    loadMethodTag();
}

// Qt marks the widget visible before it sends this event, so armLengthClock sees isVisible() as
// true and can start the clock that hideEvent stopped.
void SessionDetailPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Time went on while another page was shown.
    if (summary_.session.isOpen()) {
        showLengthAndTotals();
    }
    armLengthClock();
}

void SessionDetailPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    lengthClock_->stop();
}

// Starts the clock for the next change of an open session on screen and stops it otherwise, so a
// refresh that brings a closed session ends the ticking. One reading of now serves both for
// finding the change and for measuring the wait.
void SessionDetailPanel::armLengthClock() {
    const auto now = model_.now();
    const auto next = isVisible() && summary_.session.isOpen()
                          ? SidebarSessionCardContent::nextChangeAt(summary_.session.startedAt, now)
                          : std::nullopt;
    if (!next) {
        lengthClock_->stop();
        return;
    }
    lengthClock_->start(static_cast<int>(SidebarSessionCardContent::waitUntil(*next, now).count()));
}

void SessionDetailPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeForWidth(event->size().width());
}

// The pickers sit beside the date while both fit and drop below it when not;
// the totals go from one row to two rows of two the same way, so a narrow
// window never cuts the panel's right edge.
void SessionDetailPanel::arrangeForWidth(int width) {
    const QMargins insets = summaryPanel_->contentLayout()->contentsMargins();
    const int available = width - insets.left() - insets.right();
    // Measured from the texts because the date label wraps, and the question here is whether it
    // fits on one line. That is why refresh sets the texts first.
    const int titlesWidth = std::max(date_->fontMetrics().horizontalAdvance(date_->text()),
                                     duration_->fontMetrics().horizontalAdvance(duration_->text()));
    const bool pickersMoved =
        placePickers(titlesWidth + header_->horizontalSpacing() + pickers_->sizeHint().width() <= available);

    // Four totals in a row have three gaps of 24, which makes 72. With widths of 60, 80, 70 and 90
    // the row needs 372: at 400 available it stays one row, at 360 it becomes two.
    int totalsWidth = 3 * totalsGrid_->horizontalSpacing();
    for (auto* metric : metrics_) {
        totalsWidth += metric->sizeHint().width();
    }
    const bool totalsMoved = placeTotals(totalsWidth <= available ? 4 : 2);
    if (pickersMoved || totalsMoved) {
        // Settle now rather than on the next pass, so no frame shows the old arrangement.
        summaryPanel_->contentLayout()->activate();
    }
}

// Returns whether the pickers moved. pickersBeside_ starts empty and equals neither true nor
// false, so the first call does the placing whatever the width.
bool SessionDetailPanel::placePickers(bool beside) {
    if (pickersBeside_ == beside) {
        return false;
    }
    pickersBeside_ = beside;
    header_->removeWidget(pickers_);
    if (beside) {
        header_->addWidget(pickers_, 0, 1, Qt::AlignRight | Qt::AlignTop);
    } else {
        header_->addWidget(pickers_, 1, 0, 1, 2, Qt::AlignLeft);
    }
    return true;
}

// totalsColumns_ starts at 0, which arrangeForWidth never passes, so the first call always fills
// the grid.
bool SessionDetailPanel::placeTotals(int columns) {
    if (totalsColumns_ == columns) {
        return false;
    }
    totalsColumns_ = columns;
    for (std::size_t i = 0; i < metrics_.size(); ++i) {
        totalsGrid_->removeWidget(metrics_[i]);
    }
    for (std::size_t i = 0; i < metrics_.size(); ++i) {
        // The last total, index 3, lands in row 0, column 3 with four columns and in row 1, column
        // 1 with two.
        const int index = static_cast<int>(i);
        totalsGrid_->addWidget(metrics_[i], index / columns, index % columns, Qt::AlignLeft | Qt::AlignTop);
    }
    // The spare width goes to the empty column after the last total, keeping the totals packed to
    // the left. Going from two columns to four must clear column 2, which now holds the third
    // total.
    for (int column = 0; column < 4; ++column) {
        totalsGrid_->setColumnStretch(column, 0);
    }
    totalsGrid_->setColumnStretch(columns, 1);
    return true;
}

// The ids are compared before the move overwrites the old summary. Another session's tag is
// cleared before loadMethodTag, which shows methodSlug_ at once and would otherwise display the
// former session's tag until the answer came.
void SessionDetailPanel::setSummary(PlayerSessionSummary summary) {
    const bool otherSession = summary.session.id != summary_.session.id;
    summary_ = std::move(summary);
    refresh();
    if (otherSession) {
        methodSlug_.reset();
        loadMethodTag();
    }
}

void SessionDetailPanel::loadMethodTag() {
    showMethodTag();
    // The answer may come after the panel is gone or has moved on. The QPointer covers the first
    // and the id the second: if session A's answer arrives while B is shown, the ids differ and it
    // is dropped.
    QPointer<SessionDetailPanel> self(this);
    const auto id = summary_.session.id;
    model_.loadSessionMethodLabel(id, [self, id](std::optional<std::string> slug) {
        if (self && self->summary_.session.id == id) {
            self->methodSlug_ = std::move(slug);
            self->showMethodTag();
        }
    });
}

// Fills the picker from the model's methods and selects the current tag. Entry 0 is the untagged
// choice and the methods follow in the model's order, which chooseMethod counts on.
void SessionDetailPanel::showMethodTag() {
    QStringList options{QString::fromUtf8(kNoMethodTag)};
    QString selection = QString::fromUtf8(kNoMethodTag);
    for (const auto& method : model_.moneyMethods()()) {
        options << toQString(method.name);
        if (methodSlug_ && method.slug == *methodSlug_) {
            selection = toQString(method.name);
        }
    }
    if (methodSlug_ && selection == QString::fromUtf8(kNoMethodTag)) {
        selection.clear();  // a tag the content pack no longer lists
    }
    if (method_->options() == options) {
        method_->setSelection(selection);
        return;
    }
    // The content pack's list changed: the picker is made anew with it.
    auto* replacement = new OrvaneDropdown({}, options, selection, 170, 0, methodHolder_);
    replacement->setObjectName(QStringLiteral("session-method"));
    replacement->setAccessibleName(QStringLiteral("Method"));
    replacement->setToolTip(method_->toolTip());
    methodHolder_->layout()->replaceWidget(method_, replacement);
    // The old picker lives on until the event loop deletes it, so it gives up its name: a lookup
    // by name then finds the new one.
    method_->setObjectName({});
    method_->hide();
    method_->deleteLater();
    method_ = replacement;
    connect(method_, &OrvaneDropdown::selectionChanged, this,
            [this](int index, const QString&) { chooseMethod(index); });
}

// Index 0 is the untagged entry, so methods are shifted by one: index 3 picks methods[2]. An index
// outside the list also clears the tag.
void SessionDetailPanel::chooseMethod(int index) {
    const auto& methods = model_.moneyMethods()();
    if (index <= 0 || static_cast<std::size_t>(index) > methods.size()) {
        methodSlug_.reset();
    } else {
        methodSlug_ = methods[static_cast<std::size_t>(index - 1)].slug;
    }
    model_.setSessionMethodLabel(summary_.session.id, methodSlug_);
}

void SessionDetailPanel::chooseKind(int index) {
    // There is no entry for having no kind, so an index out of range is ignored, where
    // chooseMethod would clear.
    if (index < 0 || static_cast<std::size_t>(index) >= SessionDetailContent::kinds.size()) {
        return;
    }
    model_.setSessionKind(summary_.session.id, SessionDetailContent::kinds[static_cast<std::size_t>(index)]);
    // The picker shows the summary's kind until the page hands a reloaded one.
    kind_->setSelection(toQString(SessionDetailContent::kindLabel(summary_.session.kind)));
}

// An open session's length and GP/hr run to now.
void SessionDetailPanel::showLengthAndTotals() {
    // The clock and showEvent reach this without a refresh, leaving the date, pickers and timeline
    // alone. derived_ is shared with rebuildTimeline.
    const auto stats = SessionTicker::compute(summary_.session, model_.recentEvents()(), model_.loot()(),
                                              model_.deaths()(), model_.now(), derived_);
    duration_->setText(
        toQString(SessionDetailContent::durationLabel(stats.durationSeconds, summary_.session.isOpen())));
    const auto totals = SessionDetailContent::totals(stats);
    for (std::size_t i = 0; i < totals.size(); ++i) {
        totals_[i]->setText(toQString(totals[i].value));
    }
}

// The order matters: derived_ gets the recent events before the totals and timeline use it, and
// the texts are written before arrangeForWidth measures them. The clock is armed anew because the
// session may have closed.
void SessionDetailPanel::refresh() {
    const SessionDateFormatters& formatters = formatters_;
    derived_.keepOnly(model_.recentEvents()());
    date_->setText(toQString(formatters.local.fullDate(summary_.session.startedAt)));
    kind_->setSelection(toQString(SessionDetailContent::kindLabel(summary_.session.kind)));
    showLengthAndTotals();
    armLengthClock();
    arrangeForWidth(width());
    rebuildTimeline();
}

void SessionDetailPanel::rebuildTimeline() {
    const auto entries = SessionTimelineBuilder::build(summary_.session, model_.recentEvents()(), model_.loot()(),
                                                       model_.deaths()(), derived_);
    const QString count = toQString(SessionDetailContent::eventCountText(entries.size()));
    // The count changes with every event: its label takes the new text in place.
    if (timelineHeader_ == nullptr) {
        timelineHeader_ = new OrvaneSectionHeader(QStringLiteral("Timeline"), count, {}, timeline_);
        timelineLayout_->insertWidget(0, timelineHeader_);
        timelineCount_ = count;
    } else if (timelineCount_ != count) {
        timelineHeader_->setDetail(count);
        timelineCount_ = count;
    }
    if (timelineEmpty_ == nullptr) {
        auto* empty =
            new PlainLabel(QStringLiteral("No kills, loot, deaths, or level-ups landed inside this session's window."),
                           TextStyle::secondary, ColorToken::textSecondary, timeline_);
        empty->setObjectName(QStringLiteral("session-timeline-empty"));
        empty->setWordWrap(true);
        timelineEmpty_ = empty;
        timelineLayout_->addWidget(timelineEmpty_);
        makeTimelineList();
    }

    // The rows of a long session (hundreds of events) are painted, not made:
    // an event arriving inserts one row and leaves the others in place.
    // An entry shown before keeps its written texts: a long session's rows
    // are not formatted again for each event that joins them.
    const SessionDateFormatters& formatters = formatters_;
    // Gives each entry its index among the entries shown before, or nothing. The indexes refer to
    // the old rows, so they are used before shownEntries_ and the model are replaced.
    const auto places = SessionTimelinePlaces::shownPlaces(shownEntries_, entries);
    std::vector<SessionTimelineListModel::Row> rows;
    rows.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const auto shown = places[i];
        // A known place is not enough: the entry must also be equal, or its texts would be stale.
        // With A, B, C shown and N, A, B, C coming in, places of none, 0, 1 and 2 format N alone
        // and copy rows 0 to 2.
        if (shown && shownEntries_[*shown] == entry && static_cast<int>(*shown) < timelineModel_->rowCount()) {
            rows.push_back(timelineModel_->row(static_cast<int>(*shown)));
        } else {
            rows.push_back({entry.id,
                            SessionTimelineRowContent::make(entry),
                            SessionTimelineListModel::iconFor(entry.kind),
                            formatters.local.shortTime(entry.at),
                            {}});
        }
    }
    // Kept in step with the model's rows, one entry for each row in the same order, because
    // shareEntry looks up a row's entry by its number.
    shownEntries_ = entries;
    timelineModel_->setRows(std::move(rows));
    timelineEmpty_->setVisible(entries.empty());
    timelineList_->setVisible(!entries.empty());
    timelineList_->layOutChangedRows();
    fitTimelineHeight();
}

// Builds the list with its model and delegate. A press on the Share pill arrives through the
// delegate and the keys through the view, and both end in shareEntry.
void SessionDetailPanel::makeTimelineList() {
    timelineModel_ = new SessionTimelineListModel(this);
    timelineList_ = new TimelineListView(timeline_);
    timelineList_->setObjectName(QStringLiteral("session-timeline-list"));
    timelineList_->setModel(timelineModel_);
    timelineDelegate_ = new SessionTimelineDelegate(timelineList_);
    timelineList_->setItemDelegate(timelineDelegate_);
    timelineList_->setFrameShape(QFrame::NoFrame);
    timelineList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    timelineList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without selection the view still has a current row, which is what the arrow keys move and
    // keyPressEvent reads.
    timelineList_->setSelectionMode(QAbstractItemView::NoSelection);
    timelineList_->setFocusPolicy(Qt::StrongFocus);
    timelineList_->setAccessibleName(QStringLiteral("Timeline"));
    // Its own resize lays the rows out again when the width changes.
    timelineList_->setResizeMode(QListView::Fixed);
    // Rows wrap to the width and so can differ in height; uniform sizes would let one row's size
    // stand for all.
    timelineList_->setUniformItemSizes(false);
    timelineList_->viewport()->setAutoFillBackground(false);
    timelineList_->setAutoFillBackground(false);
    timelineLayout_->addWidget(timelineList_);
    connect(timelineDelegate_, &SessionTimelineDelegate::shareRequested, this, &SessionDetailPanel::shareEntry);
    connect(timelineList_, &TimelineListView::shareRequested, this, &SessionDetailPanel::shareEntry);
    connect(timelineList_, &TimelineListView::widthChanged, this, [this] { fitTimelineHeight(); });
}

void SessionDetailPanel::fitTimelineHeight() {
    // The page scrolls as a whole: the list is as tall as its rows, as it laid them out.
    timelineList_->layOutChangedRows();
    const int height = timelineModel_->rowCount() == 0 ? 0 : timelineList_->rowsHeight();
    // Setting a fixed height resizes the list, but its resizeEvent signals width changes only, so
    // this does not call itself again.
    if (timelineList_->height() != height) {
        timelineList_->setFixedHeight(height);
    }
}

void SessionDetailPanel::shareEntry(int row) {
    // The number can come from a public caller as well as from the list, so it is checked before
    // it indexes shownEntries_.
    if (row < 0 || static_cast<std::size_t>(row) >= shownEntries_.size()) {
        return;
    }
    const auto content = SessionTimelineRowContent::make(shownEntries_[static_cast<std::size_t>(row)]);
    if (content.shareKind) {
        // The window's sheet: it stays open while later events change these rows.
        ShareCardPresenter::of(this).present(*content.shareKind, model_.activeProfileRSN());
    }
}

QListView* SessionDetailPanel::timelineList() const { return timelineList_; }

void SessionDetailPanel::layOutTimelineRows() {
    if (timelineList_ != nullptr) {
        timelineList_->layOutChangedRows();
    }
}

// Needs the list, its model and its delegate, which the constructor's refresh makes. The delegate
// is handed the row's rectangle in viewport coordinates.
QRect SessionDetailPanel::timelineShareRect(int row) const {
    const auto index = timelineModel_->index(row);
    return timelineDelegate_->shareRect(timelineList_->visualRect(index), index);
}

}  // namespace orvane
