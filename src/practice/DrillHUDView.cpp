/*
 * Shows the session's figures as one row of labels. The constructor builds the row with empty
 * labels, fills them once and then relies on the session's change signal, which leads to
 * refresh(). content_ holds what the row shows now: refresh() derives new content, stops if it is
 * equal, and otherwise stores it and updates the labels. The phase badge is the exception, being
 * replaced by a new widget when the phase flips.
 */
#include "practice/DrillHUDView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/LineLimitedLabel.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

// A template because the status line is a different label class from the other values.
template <typename Label>
void drillHUDSetText(Label* label, const std::string& text) {
    const QString next = toQString(text);
    if (label->text() != next) {
        label->setText(next);
    }
}

}  // namespace

DrillHUDView::DrillHUDView(DrillSessionModel& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("tools.practice.hud"));
    setFont(OrvaneTheme::font(TextStyle::secondary));
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(16);

    auto* ticker = new QWidget(this);
    ticker->setObjectName(QStringLiteral("tools.practice.latency"));
    ticker->setAccessibleName(QStringLiteral("Switch latency"));
    auto* tickerColumn = new QVBoxLayout(ticker);
    tickerColumn->setContentsMargins(0, 0, 0, 0);
    tickerColumn->setSpacing(2);
    latency_ = new PlainLabel({}, OrvaneTheme::digitsFont(TextStyle::metric), ColorToken::accentAmber, ticker);
    latencyCaption_ =
        new PlainLabel({}, OrvaneTheme::digitsFont(TextStyle::caption), ColorToken::textSecondary, ticker);
    tickerColumn->addWidget(latency_);
    tickerColumn->addWidget(latencyCaption_);
    row_->addWidget(ticker, 0, Qt::AlignVCenter);

    // The holder keeps the badge's place in the row, so showPhase() can swap the badge without
    // touching its neighbours.
    phaseHolder_ = new QWidget(this);
    phaseHolder_->setObjectName(QStringLiteral("tools.practice.phase"));
    auto* phaseLayout = new QHBoxLayout(phaseHolder_);
    phaseLayout->setContentsMargins(0, 0, 0, 0);
    row_->addWidget(phaseHolder_, 0, Qt::AlignVCenter);

    // metric() makes the value label and stores it in the member passed to it, so these calls must
    // come before the first drillHUDSetText().
    row_->addWidget(metric(QStringLiteral("Accuracy"), accuracy_), 0, Qt::AlignVCenter);
    row_->addWidget(metric(QStringLiteral("Tick"), tick_), 0, Qt::AlignVCenter);
    row_->addWidget(metric(QStringLiteral("Streak"), streak_), 0, Qt::AlignVCenter);
    row_->addSpacing(12);
    // Pushes the status to the right end of the row.
    row_->addStretch(1);

    // Two lines at most, the second elided: a longer status never shows cut-off lines.
    status_ = new LineLimitedLabel(TextStyle::caption, ColorToken::textSecondary, 2, this);
    status_->setObjectName(QStringLiteral("tools.practice.status"));
    status_->setHorizontalAlignment(Qt::AlignRight);
    status_->setMaximumWidth(420);
    row_->addWidget(status_, 0, Qt::AlignVCenter);

    sessionChanged_ = session_.changed.connect([this](DrillSessionModel::Field field) {
        // Changes to other fields do not redraw the row by themselves; whatever they altered is
        // picked up by the next refresh().
        if (field == DrillSessionModel::Field::state || field == DrillSessionModel::Field::statusMessage ||
            field == DrillSessionModel::Field::latestLatencyMs) {
            refresh();
        }
    });
    // Filled directly and not through refresh(), which returns early when the content equals the
    // default one and makes a badge only on a change of phase. The first badge could then be
    // missing.
    content_ = DrillHUDContent::make(session_);
    drillHUDSetText(latency_, content_.latency);
    drillHUDSetText(latencyCaption_, content_.latencyCaption);
    drillHUDSetText(accuracy_, content_.accuracy);
    drillHUDSetText(tick_, content_.tick);
    drillHUDSetText(streak_, content_.streak);
    drillHUDSetText(status_, content_.status);
    showPhase(content_.graded);
}

// The value label's parent is the returned column; refresh() depends on that when it names the
// column through parentWidget(). The object name ends in the lower-case label, as in
// "tools.practice.metric.tick" for "Tick".
QWidget* DrillHUDView::metric(const QString& label, PlainLabel*& value) {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    value = new PlainLabel({}, OrvaneTheme::digitsFont(TextStyle::bodyEmphasis), ColorToken::textPrimary, column);
    layout->addWidget(value);
    layout->addWidget(new PlainLabel(label, TextStyle::caption, ColorToken::textSecondary, column));
    column->setObjectName(QStringLiteral("tools.practice.metric.") + label.toLower());
    return column;
}

void DrillHUDView::showPhase(bool graded) {
    // Null on the first call, where delete does nothing.
    delete phase_;
    phase_ = new OrvaneBadge(graded ? QStringLiteral("Graded") : QStringLiteral("Warmup"),
                             graded ? ColorToken::accentMoss : ColorToken::accentAmber, {}, phaseHolder_);
    phaseHolder_->layout()->addWidget(phase_);
    // Needed once the row is on screen, since a badge added to a visible holder starts hidden.
    phase_->show();
    phaseHolder_->setAccessibleName(phase_->text());
}

void DrillHUDView::refresh() {
    DrillHUDContent next = DrillHUDContent::make(session_);
    if (next == content_) {
        return;
    }
    // Must be worked out before the move: afterwards content_ already has the new phase and the
    // comparison would find no change.
    const bool phaseChanged = next.graded != content_.graded;
    content_ = std::move(next);
    drillHUDSetText(latency_, content_.latency);
    drillHUDSetText(latencyCaption_, content_.latencyCaption);
    drillHUDSetText(accuracy_, content_.accuracy);
    drillHUDSetText(tick_, content_.tick);
    drillHUDSetText(streak_, content_.streak);
    drillHUDSetText(status_, content_.status);
    if (phaseChanged) {
        showPhase(content_.graded);
    }
    const auto name = [](const QString& label, const std::string& value) { return label + ' ' + toQString(value); };
    // The name goes on the column, so the caption and its value are announced together, as
    // "Accuracy" followed by the figure.
    accuracy_->parentWidget()->setAccessibleName(name(QStringLiteral("Accuracy"), content_.accuracy));
    tick_->parentWidget()->setAccessibleName(name(QStringLiteral("Tick"), content_.tick));
    streak_->parentWidget()->setAccessibleName(name(QStringLiteral("Streak"), content_.streak));
}

}  // namespace orvane
