/*
 * Builds the mini panel's rows for the current segment and keeps the timer texts running. A press
 * on the segment bar goes to setSegment(), and that, like the model's change signal, ends in
 * reload(), which drops the old rows and builds new ones from the model. Clicks on routine and
 * step rows call the model and leave the row itself alone, so a new look comes with the next
 * reload. Between reloads a one-second timer rewrites only the trailing texts of timer rows.
 */
#include "screens/minipanel/MiniPanelView.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "features/minipanel/MiniPanelModel.h"
#include "model/companion/PinnedNotesOrdering.h"
#include "screens/minipanel/MiniPanelSegmentBar.h"
#include "ui/OrvaneRowDivider.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

using Segment = MiniPanelContent::Segment;

// A borderless row: a symbol, a title with an optional second line, and an
// optional trailing text.
class RowButton : public QAbstractButton {
public:
    RowButton(QString symbol, ColorToken symbolTint, QString title, QFont titleFont, QWidget* parent)
        : QAbstractButton(parent),
          symbol_(std::move(symbol)),
          symbolTint_(symbolTint),
          titleFont_(std::move(titleFont)) {
        // The title is kept as the base class's text, which paintEvent() reads back with text()
        // and shortens to fit.
        setText(title);
        setAccessibleName(title);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void setSubtitle(QString subtitle) {
        subtitle_ = std::move(subtitle);
        // A subtitle makes the row taller, so the layout has to ask for sizeHint() again. A
        // trailing text adds no height, so setTrailing() only repaints.
        updateGeometry();
    }
    void setTrailing(QString trailing) {
        trailing_ = std::move(trailing);
        update();
    }
    // Like setTextColor(), this asks for no repaint; both are called while a row is being built,
    // before it is first painted.
    void setStruck(bool struck) { titleFont_.setStrikeOut(struck); }
    void setTextColor(ColorToken token) { textColor_ = token; }
    // A title 17.2 high with a caption 14.1 high gives 17.2 + 2 + 14.1 = 33.3, rounded up to 34,
    // plus 4 makes 38. The spacing must stay in step with the offsets used in paintEvent().
    QSize sizeHint() const override {
        double height = QFontMetricsF(titleFont_).height();
        if (!subtitle_.isEmpty()) {
            height += 2 + QFontMetricsF(OrvaneTheme::font(TextStyle::caption)).height();
        }
        return {200, static_cast<int>(std::ceil(height)) + 4};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = OrvaneTheme::isDark(this);
        const QColor titleColor = OrvaneTheme::color(textColor_, dark);
        const QColor secondary = OrvaneTheme::color(ColorToken::textSecondary, dark);
        const QFontMetricsF titleMetrics(titleFont_);
        const QFont caption = OrvaneTheme::font(TextStyle::caption);
        const double iconSize = 16;
        SymbolGlyphs::paint(painter, QRectF(0, 2, iconSize + 2, iconSize), symbol_.toStdString(),
                            OrvaneTheme::color(symbolTint_, dark), iconSize);
        // The row is laid out from the right, so the trailing text keeps its full width and the
        // title is what gets shortened. With a width of 240 and a trailing text 50 wide, right
        // drops to 240 - 50 - 8 = 182, and the title gets 182 - 26 = 156.
        double right = width();
        if (!trailing_.isEmpty()) {
            QFont digits = OrvaneTheme::digitsFont(TextStyle::caption);
            painter.setFont(digits);
            painter.setPen(secondary);
            const double w = QFontMetricsF(digits).horizontalAdvance(trailing_);
            painter.drawText(QRectF(right - w, 0, w, titleMetrics.height() + 2), Qt::AlignRight | Qt::AlignVCenter,
                             trailing_);
            right -= w + 8;
        }
        const double left = iconSize + 10;
        // In a row too narrow for both texts the difference turns negative; the title then gets
        // zero width.
        const double textWidth = std::max(0.0, right - left);
        painter.setFont(titleFont_);
        painter.setPen(titleColor);
        painter.drawText(QRectF(left, 1, textWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         titleMetrics.elidedText(text(), Qt::ElideRight, textWidth));
        if (!subtitle_.isEmpty()) {
            painter.setFont(caption);
            painter.setPen(secondary);
            // The title starts at 1, so 3 plus its height leaves the 2-pixel gap that sizeHint()
            // counts.
            painter.drawText(QRectF(left, 3 + titleMetrics.height(), textWidth, QFontMetricsF(caption).height()),
                             Qt::AlignLeft | Qt::AlignVCenter, subtitle_);
        }
    }

private:
    QString symbol_;
    ColorToken symbolTint_;
    QFont titleFont_;
    QString subtitle_;
    QString trailing_;
    ColorToken textColor_ = ColorToken::textPrimary;
};

// A pinned note: heading and up to four lines of its text on an inset card.
class PinnedCard : public QWidget {
public:
    PinnedCard(const PlayerNote& note, QWidget* parent) : QWidget(parent) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(8, 8, 8, 8);
        column->setSpacing(4);
        column->addWidget(new PlainLabel(toQString(MiniPanelContent::pinnedTitle(note)), TextStyle::bodyEmphasis,
                                         ColorToken::textPrimary, this));
        auto* body = new PlainLabel(toQString(note.bodyMarkdown), TextStyle::caption, ColorToken::textSecondary, this);
        body->setWordWrap(true);
        // Rounded up so that a fractional line spacing does not shave the fourth line: 14.3 * 4 =
        // 57.2 becomes 58.
        body->setMaximumHeight(static_cast<int>(std::ceil(QFontMetricsF(body->font()).lineSpacing() * 4)));
        body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        column->addWidget(body);
        setObjectName(QStringLiteral("mini-pinned-") + toQString(note.id));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath card;
        card.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(card, OrvaneTheme::color(ColorToken::bgInset, OrvaneTheme::isDark(this)));
    }
};

}  // namespace

// The order of the steps matters: reload() needs rows_, rowsLayout_ and clock_, so the first call
// comes last, once all of them are set.
MiniPanelView::MiniPanelView(MiniPanelModel& model, QWidget* parent)
    : QWidget(parent), model_(model), clock_([] { return std::chrono::system_clock::now(); }) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new MiniPanelSegmentBar(this);
    connect(bar, &MiniPanelSegmentBar::chosen, this, &MiniPanelView::setSegment);
    segmentBar_ = bar;
    auto* barBox = new QVBoxLayout;
    barBox->setContentsMargins(10, 10, 10, 10);
    barBox->addWidget(bar);
    column->addLayout(barBox);
    column->addWidget(new OrvaneRowDivider(ColorToken::borderDim, this));

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent because setWidget() below hands it to the scroll area, which then owns
    // it.
    rows_ = new QWidget;
    rows_->setObjectName(QStringLiteral("mini-panel-rows"));
    rowsLayout_ = new QVBoxLayout(rows_);
    rowsLayout_->setContentsMargins(10, 10, 10, 10);
    rowsLayout_->setSpacing(8);
    scroll->setWidget(rows_);
    // QScrollArea::setWidget() turns the background fill of its widget on, so this has to come
    // after it. With the fill off here, on the scroll area and on its viewport, the colour drawn
    // by paintEvent() shows through.
    rows_->setAutoFillBackground(false);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll, 1);

    ticker_ = new QTimer(this);
    ticker_->setInterval(1000);
    connect(ticker_, &QTimer::timeout, this, [this] { refreshTimerTexts(); });
    ticker_->start();

    sourcesChanged_ = model_.miniPanelSourcesChanged().connect([this] { reload(); });
    reload();
}

void MiniPanelView::paintEvent(QPaintEvent*) {
    // Drawn rather than filled from a palette of its own, so the view takes
    // its scheme from the window it sits in.
    QPainter(this).fillRect(rect(), OrvaneTheme::color(ColorToken::bgVoid, OrvaneTheme::isDark(this)));
}

void MiniPanelView::setSegment(MiniPanelContent::Segment segment) {
    segment_ = segment;
    // The member is a plain QWidget pointer, but the constructor stores a MiniPanelSegmentBar in
    // it, so the cast holds. The bar is told here, so a segment set by code moves the highlight
    // just as a press does.
    static_cast<MiniPanelSegmentBar*>(segmentBar_)->setCurrent(segment);
    reload();
}

// The clock must be callable, as it is used at once and again on each tick.
void MiniPanelView::setClock(std::function<Instant()> clock) {
    clock_ = std::move(clock);
    refreshTimerTexts();
}

void MiniPanelView::reload() {
    while (auto* item = rowsLayout_->takeAt(0)) {
        if (auto* widget = item->widget()) {
            widget->hide();
            // A row's click calls the model, and if the model announces the change during that
            // call, this runs while the row is still emitting clicked(). Deleting it on the spot
            // would destroy the sender, so deletion waits for the event loop and hide() takes the
            // row off the screen meanwhile.
            widget->deleteLater();
        }
        // takeAt() hands the layout item to the caller, and deleting the item does not delete its
        // widget, so each is released by itself. The closing stretch is an item without a widget.
        delete item;
    }
    switch (segment_) {
        case Segment::today:
            buildToday();
            break;
        case Segment::checklist:
            buildChecklist();
            break;
        case Segment::pinned:
            buildPinned();
            break;
    }
    // Takes up the spare height so that the rows stay packed at the top.
    rowsLayout_->addStretch(1);
}

void MiniPanelView::addEmptyText(std::string_view text) {
    auto* label = new PlainLabel(toQString(text), TextStyle::secondary, ColorToken::textSecondary, rows_);
    label->setWordWrap(true);
    label->setObjectName(QStringLiteral("mini-empty"));
    rowsLayout_->addWidget(label);
}

void MiniPanelView::buildToday() {
    const auto due = MiniPanelContent::dueRoutines(model_.routines());
    const auto timers = MiniPanelContent::activeTimers(model_.growTimers());
    // The text appears only when both lists are empty; with timers but no due routines the timers
    // stand alone.
    if (due.empty() && timers.empty()) {
        addEmptyText(MiniPanelContent::nothingDueText);
    }
    // The smaller of the two bounds applies, so a short list is shown whole and a long one stops
    // at the limit. Routines and timers have separate limits.
    for (std::size_t i = 0; i < std::min(due.size(), MiniPanelContent::todayRoutineLimit); ++i) {
        const auto& routine = due[i];
        auto* row = new RowButton(QStringLiteral("circle"), ColorToken::textPrimary, toQString(routine.title),
                                  OrvaneTheme::font(TextStyle::bodyEmphasis), rows_);
        row->setSubtitle(toQString(MiniPanelContent::stepCountText(routine)));
        row->setObjectName(QStringLiteral("mini-routine-") + toQString(routine.id));
        // A click ticks the routine's next open step.
        connect(row, &QAbstractButton::clicked, this, [this, routine] {
            // The lambda holds its own copy of the routine, because due is gone once buildToday()
            // returns. The next step is looked up in that copy, and a routine without an open step
            // ignores the click.
            if (const auto step = MiniPanelContent::nextOpenStepID(routine)) {
                model_.toggleRoutineStep(routine.id, *step);
            }
        });
        rowsLayout_->addWidget(row);
    }
    for (std::size_t i = 0; i < std::min(timers.size(), MiniPanelContent::todayTimerLimit); ++i) {
        const auto& timer = timers[i];
        auto* row = new RowButton(QStringLiteral("timer"), ColorToken::textSecondary, toQString(timer.label),
                                  OrvaneTheme::font(TextStyle::bodyEmphasis), rows_);
        row->setTextColor(ColorToken::textSecondary);
        row->setObjectName(QStringLiteral("mini-timer-") + toQString(timer.id));
        // Stores the ready time on the row as milliseconds since the epoch, so 1.5 seconds after
        // it is kept as 1500. The property also marks the row as a timer for refreshTimerTexts().
        row->setProperty(
            "readyAt",
            QVariant::fromValue<qint64>(
                std::chrono::duration_cast<std::chrono::milliseconds>(timer.readyAt.time_since_epoch()).count()));
        row->setTrailing(toQString(MiniPanelContent::timerText(timer.readyAt, clock_())));
        // Timer rows have no click action, so mouse events pass through them.
        row->setAttribute(Qt::WA_TransparentForMouseEvents);
        rowsLayout_->addWidget(row);
    }
}

void MiniPanelView::buildChecklist() {
    const auto due = MiniPanelContent::dueRoutines(model_.routines());
    if (due.empty()) {
        addEmptyText(MiniPanelContent::noChecklistText);
        return;
    }
    // Only the first due routine is listed; the return above ensures that there is one.
    const auto& routine = due.front();
    auto* title = new PlainLabel(toQString(routine.title), TextStyle::sectionTitle, ColorToken::textPrimary, rows_);
    title->setObjectName(QStringLiteral("mini-checklist-title"));
    rowsLayout_->addWidget(title);
    for (const auto& step : routine.steps) {
        auto* row = new RowButton(step.isDone ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"),
                                  step.isDone ? ColorToken::accentMoss : ColorToken::textSecondary,
                                  toQString(step.title), OrvaneTheme::font(TextStyle::secondary), rows_);
        row->setStruck(step.isDone);
        row->setObjectName(QStringLiteral("mini-step-") + toQString(step.id));
        // The ids are copied because routine and step refer into due, which no longer exists when
        // a click arrives.
        const auto routineID = routine.id;
        const auto stepID = step.id;
        connect(row, &QAbstractButton::clicked, this,
                [this, routineID, stepID] { model_.toggleRoutineStep(routineID, stepID); });
        rowsLayout_->addWidget(row);
    }
}

void MiniPanelView::buildPinned() {
    const auto pinned = PinnedNotesOrdering::ordered(model_.notes(), model_.pinnedNotesOrder());
    if (pinned.empty()) {
        addEmptyText(MiniPanelContent::noPinnedText);
    }
    for (const auto& note : pinned) {
        rowsLayout_->addWidget(new PinnedCard(note, rows_));
    }
}

void MiniPanelView::refreshTimerTexts() {
    // The clock is read once, so all the texts of one pass are measured from the same moment.
    const Instant now = clock_();
    // This also finds replaced rows still waiting for deleteLater(); they are whole objects until
    // then, so updating them does no harm.
    for (auto* child : rows_->findChildren<QAbstractButton*>()) {
        const QVariant readyAt = child->property("readyAt");
        // The property is set on RowButton objects only, which is what makes the static_cast below
        // valid. RowButton has no Q_OBJECT macro, so qobject_cast could not do this check.
        if (readyAt.isValid()) {
            const Instant ready{
                std::chrono::duration_cast<Instant::duration>(std::chrono::milliseconds(readyAt.toLongLong()))};
            static_cast<RowButton*>(child)->setTrailing(toQString(MiniPanelContent::timerText(ready, now)));
        }
    }
}

}  // namespace orvane
