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
#include "model/PinnedNotesOrdering.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

using Segment = MiniPanelContent::Segment;
constexpr Segment segments[] = {Segment::today, Segment::checklist, Segment::pinned};

// The three-way segment picker.
class SegmentBar : public QWidget {
public:
    SegmentBar(std::function<void(Segment)> choose, QWidget* parent) : QWidget(parent), choose_(std::move(choose)) {
        setFixedHeight(28);
        setAccessibleName(QStringLiteral("Segment"));
        setCursor(Qt::PointingHandCursor);
    }
    void setCurrent(Segment segment) {
        current_ = segment;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = true;
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath outline;
        outline.addRoundedRect(frame, 6, 6);
        painter.fillPath(outline, OrvaneTheme::color(ColorToken::bgInset, dark));
        const double width = frame.width() / 3;
        for (int i = 0; i < 3; ++i) {
            const QRectF cell(frame.left() + i * width, frame.top(), width, frame.height());
            if (segments[i] == current_) {
                QPainterPath plate;
                plate.addRoundedRect(cell.adjusted(2, 2, -2, -2), 5, 5);
                painter.fillPath(plate, OrvaneTheme::color(ColorToken::bgSelection, dark));
                painter.setPen(QPen(OrvaneTheme::color(ColorToken::borderBronze, dark), 1));
                painter.drawPath(plate);
            }
            painter.setFont(OrvaneTheme::font(TextStyle::secondary));
            painter.setPen(OrvaneTheme::color(segments[i] == current_ ? ColorToken::textPrimary : ColorToken::textSecondary,
                                              dark));
            painter.drawText(cell, Qt::AlignCenter, toQString(MiniPanelContent::segmentTitle(segments[i])));
        }
        painter.setPen(QPen(OrvaneTheme::color(ColorToken::borderDim, dark), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
    }
    void mousePressEvent(QMouseEvent* event) override {
        const int index = std::clamp(static_cast<int>(event->position().x() * 3 / std::max(1, width())), 0, 2);
        choose_(segments[index]);
    }

private:
    std::function<void(Segment)> choose_;
    Segment current_ = Segment::today;
};

class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), OrvaneTheme::color(ColorToken::borderDim, true));
    }
};

// A borderless row: a symbol, a title with an optional second line, and an
// optional trailing text.
class RowButton : public QAbstractButton {
public:
    RowButton(QString symbol, QColor symbolColor, QString title, QFont titleFont, QWidget* parent)
        : QAbstractButton(parent), symbol_(std::move(symbol)), symbolColor_(symbolColor), titleFont_(std::move(titleFont)) {
        setText(title);
        setAccessibleName(title);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void setSubtitle(QString subtitle) {
        subtitle_ = std::move(subtitle);
        updateGeometry();
    }
    void setTrailing(QString trailing) {
        trailing_ = std::move(trailing);
        update();
    }
    void setStruck(bool struck) { titleFont_.setStrikeOut(struck); }
    void setTextColor(ColorToken token) { textColor_ = token; }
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
        const QColor titleColor = OrvaneTheme::color(textColor_, true);
        const QColor secondary = OrvaneTheme::color(ColorToken::textSecondary, true);
        const QFontMetricsF titleMetrics(titleFont_);
        const QFont caption = OrvaneTheme::font(TextStyle::caption);
        const double iconSize = 16;
        SymbolGlyphs::paint(painter, QRectF(0, 2, iconSize + 2, iconSize), symbol_.toStdString(), symbolColor_, iconSize);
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
        const double textWidth = std::max(0.0, right - left);
        painter.setFont(titleFont_);
        painter.setPen(titleColor);
        painter.drawText(QRectF(left, 1, textWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         titleMetrics.elidedText(text(), Qt::ElideRight, textWidth));
        if (!subtitle_.isEmpty()) {
            painter.setFont(caption);
            painter.setPen(secondary);
            painter.drawText(QRectF(left, 3 + titleMetrics.height(), textWidth, QFontMetricsF(caption).height()),
                             Qt::AlignLeft | Qt::AlignVCenter, subtitle_);
        }
    }

private:
    QString symbol_;
    QColor symbolColor_;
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
        painter.fillPath(card, OrvaneTheme::color(ColorToken::bgInset, true));
    }
};

}  // namespace

MiniPanelView::MiniPanelView(MiniPanelModel& model, QWidget* parent)
    : QWidget(parent), model_(model), clock_([] { return std::chrono::system_clock::now(); }) {
    OrvaneTheme::applyScheme(this, true);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, OrvaneTheme::color(ColorToken::bgVoid, true));
    setPalette(background);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new SegmentBar([this](Segment segment) { setSegment(segment); }, this);
    segmentBar_ = bar;
    auto* barBox = new QVBoxLayout;
    barBox->setContentsMargins(10, 10, 10, 10);
    barBox->addWidget(bar);
    column->addLayout(barBox);
    column->addWidget(new Divider(this));

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rows_ = new QWidget;
    rows_->setObjectName(QStringLiteral("mini-panel-rows"));
    rowsLayout_ = new QVBoxLayout(rows_);
    rowsLayout_->setContentsMargins(10, 10, 10, 10);
    rowsLayout_->setSpacing(8);
    scroll->setWidget(rows_);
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

void MiniPanelView::setSegment(MiniPanelContent::Segment segment) {
    segment_ = segment;
    static_cast<SegmentBar*>(segmentBar_)->setCurrent(segment);
    reload();
}

void MiniPanelView::setClock(std::function<Instant()> clock) {
    clock_ = std::move(clock);
    refreshTimerTexts();
}

void MiniPanelView::reload() {
    while (auto* item = rowsLayout_->takeAt(0)) {
        if (auto* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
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
    if (due.empty() && timers.empty()) {
        addEmptyText(MiniPanelContent::nothingDueText);
    }
    for (std::size_t i = 0; i < std::min(due.size(), MiniPanelContent::todayRoutineLimit); ++i) {
        const auto& routine = due[i];
        auto* row = new RowButton(QStringLiteral("circle"), OrvaneTheme::color(ColorToken::textPrimary, true),
                                  toQString(routine.title), OrvaneTheme::font(TextStyle::bodyEmphasis), rows_);
        row->setSubtitle(toQString(MiniPanelContent::stepCountText(routine)));
        row->setObjectName(QStringLiteral("mini-routine-") + toQString(routine.id));
        // A click ticks the routine's next open step.
        connect(row, &QAbstractButton::clicked, this, [this, routine] {
            if (const auto step = MiniPanelContent::nextOpenStepID(routine)) {
                model_.toggleRoutineStep(routine.id, *step);
            }
        });
        rowsLayout_->addWidget(row);
    }
    for (std::size_t i = 0; i < std::min(timers.size(), MiniPanelContent::todayTimerLimit); ++i) {
        const auto& timer = timers[i];
        auto* row = new RowButton(QStringLiteral("timer"), OrvaneTheme::color(ColorToken::textSecondary, true),
                                  toQString(timer.label), OrvaneTheme::font(TextStyle::bodyEmphasis), rows_);
        row->setTextColor(ColorToken::textSecondary);
        row->setObjectName(QStringLiteral("mini-timer-") + toQString(timer.id));
        row->setProperty("readyAt", QVariant::fromValue<qint64>(
                                        std::chrono::duration_cast<std::chrono::milliseconds>(
                                            timer.readyAt.time_since_epoch()).count()));
        row->setTrailing(toQString(MiniPanelContent::timerText(timer.readyAt, clock_())));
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
    const auto& routine = due.front();
    auto* title = new PlainLabel(toQString(routine.title), TextStyle::sectionTitle, ColorToken::textPrimary, rows_);
    title->setObjectName(QStringLiteral("mini-checklist-title"));
    rowsLayout_->addWidget(title);
    for (const auto& step : routine.steps) {
        auto* row = new RowButton(
            step.isDone ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"),
            OrvaneTheme::color(step.isDone ? ColorToken::accentMoss : ColorToken::textSecondary, true),
            toQString(step.title), OrvaneTheme::font(TextStyle::secondary), rows_);
        row->setStruck(step.isDone);
        row->setObjectName(QStringLiteral("mini-step-") + toQString(step.id));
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
    const Instant now = clock_();
    for (auto* child : rows_->findChildren<QAbstractButton*>()) {
        const QVariant readyAt = child->property("readyAt");
        if (readyAt.isValid()) {
            const Instant ready{std::chrono::duration_cast<Instant::duration>(std::chrono::milliseconds(readyAt.toLongLong()))};
            static_cast<RowButton*>(child)->setTrailing(toQString(MiniPanelContent::timerText(ready, now)));
        }
    }
}

}  // namespace orvane
