/*
 * Plays a mechanic scene tick by tick, with the canvas, caption and tick readout following one
 * `playback_`. Buttons, shortcuts and two running timers all end in the same few actions, which
 * change the playback, `playing_` or `speed_` and then call `refresh`. The timers never stop: each
 * beat is ignored unless the lesson is playing at that timer's speed. The canvas holds a reference
 * to the playback and is told to repaint by `refresh`.
 */
#include "screens/practice/MechanicScenePlayerView.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "screens/practice/MechanicSceneCanvas.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

// Reserving this height keeps the controls below from moving between captions that fit within it;
// a taller one still grows.
constexpr int lessonCaptionMinimumHeight = 38;

QTimer* lessonClock(int milliseconds, QObject* parent) {
    auto* timer = new QTimer(parent);
    // Qt's default coarse timer may be off by about 5 percent, or 30 ms on a 600 ms beat, which
    // would make the ticks uneven.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(milliseconds);
    timer->start();
    return timer;
}

}  // namespace

QString MechanicScenePlayerView::speedTitle(PlaybackSpeed speed) {
    return speed == PlaybackSpeed::normal ? QStringLiteral("1\u00d7") : QStringLiteral("0.5\u00d7");
}

QString MechanicScenePlayerView::tickText(std::int64_t tick, std::int64_t maximum) {
    return QStringLiteral("Tick %1 / %2").arg(tick).arg(maximum);
}

MechanicScenePlayerView::MechanicScenePlayerView(MechanicScene scene, QWidget* parent)
    : QWidget(parent), playback_(std::move(scene)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);

    canvas_ = new MechanicSceneCanvas(playback_, this);
    canvas_->setObjectName(QStringLiteral("mechanic-scene-canvas"));
    // `scene` has been moved from by now, so the title is read back through `playback_`.
    canvas_->setAccessibleName(QStringLiteral("Animated mechanic lesson for ") + toQString(playback_.scene().title));
    stack->addWidget(canvas_);

    caption_ = new PlainLabel(QString(), TextStyle::bodyEmphasis, ColorToken::textPrimary, this);
    caption_->setObjectName(QStringLiteral("mechanic-scene-caption"));
    caption_->setWordWrap(true);
    caption_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    caption_->setMinimumHeight(lessonCaptionMinimumHeight);
    stack->addWidget(caption_);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    play_ = new OrvaneButton(QStringLiteral("Play"), OrvaneButtonRole::primary, true, this);
    play_->setObjectName(QStringLiteral("mechanic-scene-play"));
    step_ = new OrvaneButton(QStringLiteral("Step"), OrvaneButtonRole::secondary, true, this);
    step_->setObjectName(QStringLiteral("mechanic-scene-step"));
    step_->setLeadingSymbol(QStringLiteral("forward.frame.fill"));
    restart_ = new OrvaneButton(QStringLiteral("Restart"), OrvaneButtonRole::secondary, true, this);
    restart_->setObjectName(QStringLiteral("mechanic-scene-restart"));
    restart_->setLeadingSymbol(QStringLiteral("arrow.counterclockwise"));
    speedButton_ = new OrvaneButton(speedTitle(speed_), OrvaneButtonRole::secondary, true, this);
    speedButton_->setObjectName(QStringLiteral("mechanic-scene-speed"));
    speedButton_->setToolTip(QStringLiteral("Toggle normal and half-speed playback"));
    tick_ =
        new PlainLabel(QString(), OrvaneTheme::tabularFiguresFont(TextStyle::caption), ColorToken::textSecondary, this);
    tick_->setObjectName(QStringLiteral("mechanic-scene-tick"));
    for (QWidget* control : {static_cast<QWidget*>(play_), static_cast<QWidget*>(step_),
                             static_cast<QWidget*>(restart_), static_cast<QWidget*>(speedButton_)}) {
        row->addWidget(control, 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
    row->addWidget(tick_, 0, Qt::AlignVCenter);
    stack->addLayout(row);

    connect(play_, &QAbstractButton::clicked, this, &MechanicScenePlayerView::togglePlaying);
    connect(step_, &QAbstractButton::clicked, this, &MechanicScenePlayerView::advance);
    connect(restart_, &QAbstractButton::clicked, this, &MechanicScenePlayerView::restart);
    connect(speedButton_, &QAbstractButton::clicked, this, &MechanicScenePlayerView::toggleSpeed);
    const auto bind = [this](QKeySequence keys, void (MechanicScenePlayerView::*action)()) {
        auto* shortcut = new QShortcut(keys, this);
        // The keys act only while this widget or one of its children has focus, so Space and R
        // stay free for the rest of the window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(QKeySequence(Qt::Key_Space), &MechanicScenePlayerView::togglePlaying);
    bind(QKeySequence(Qt::Key_Right), &MechanicScenePlayerView::advance);
    bind(QKeySequence(Qt::Key_R), &MechanicScenePlayerView::restart);

    // The half-speed clock beats every 1200 ms, twice the normal 600. Both start here and run on,
    // so the first step after Play comes at the next beat of the chosen clock, not a full interval
    // after the click.
    normalClock_ = lessonClock(600, this);
    halfClock_ = lessonClock(1200, this);
    connect(normalClock_, &QTimer::timeout, this, &MechanicScenePlayerView::normalClockFired);
    connect(halfClock_, &QTimer::timeout, this, &MechanicScenePlayerView::halfClockFired);
    // Fills the empty caption and tick labels and gives Play its symbol before the first action.
    refresh();
}

void MechanicScenePlayerView::togglePlaying() {
    playing_ = !playing_;
    refresh();
}

// Shared by the Step button, the Right key and both clocks. The tick test keeps the playback from
// stepping past its end: with a maximum of 8, a call at 7 steps and a call at 8 does not. Reaching
// the finish ends playing, whoever made the step; a manual step before that leaves playing on.
void MechanicScenePlayerView::advance() {
    if (playback_.currentTick() < playback_.maximumTick()) {
        playback_.step();
    }
    if (playback_.isFinished()) {
        playing_ = false;
    }
    refresh();
}

void MechanicScenePlayerView::restart() {
    // Restarting also pauses, so the first tick stays in view until Play or Step.
    playback_.restart();
    playing_ = false;
    refresh();
}

void MechanicScenePlayerView::toggleSpeed() {
    // Only the speed changes; the tick and the playing state stay. From here the other clock's
    // beats count, so the wait for the next step depends on where that clock is in its interval.
    speed_ = speed_ == PlaybackSpeed::normal ? PlaybackSpeed::half : PlaybackSpeed::normal;
    refresh();
}

void MechanicScenePlayerView::normalClockFired() {
    // The speed test lets just one of the two clocks advance the lesson. Without it, both would
    // step at once and the ticks would come too often.
    if (playing_ && speed_ == PlaybackSpeed::normal) {
        advance();
    }
}

void MechanicScenePlayerView::halfClockFired() {
    if (playing_ && speed_ == PlaybackSpeed::half) {
        advance();
    }
}

// Writes the whole state to the widgets, so an action that changes the playback, `playing_` or
// `speed_` must end here to be seen.
void MechanicScenePlayerView::refresh() {
    const QString caption = toQString(playback_.caption());
    caption_->setText(caption);
    // The canvas is only a picture to a screen reader, so it carries the caption as its
    // description.
    canvas_->setAccessibleDescription(caption);
    play_->setText(playing_ ? QStringLiteral("Pause") : QStringLiteral("Play"));
    play_->setLeadingSymbol(playing_ ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"));
    speedButton_->setText(speedTitle(speed_));
    tick_->setText(tickText(playback_.currentTick(), playback_.maximumTick()));
    // The canvas gets no signal when the playback changes; without this call it would go on
    // showing the previous tick.
    canvas_->update();
}

}  // namespace orvane
