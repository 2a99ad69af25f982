/*
 * Shows a timing trainer in which the player taps along to a beat and sees how far off each tap
 * was. The view owns the model and keeps no results of its own: buttons and the Space key call the
 * model, and its change signal leads back to refresh(). The result store's change signal leads
 * there too. refresh() copies the model's state into the widgets, so a new control needs its
 * update there.
 */
#include "screens/practice/FlickTrainerView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "screens/practice/FlickBeatIndicator.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneMarkChart.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

// The store, clock, timer and audio sink are passed by reference and not owned here, so the caller
// must keep them alive while the view uses them. The model is created first, because the
// connections and the first refresh need it.
FlickTrainerView::FlickTrainerView(TrainerResultStore& store, const MonotonicClock& clock, DrillTickTimer& timer,
                                   CueAudioSink& audio, QWidget* parent)
    : QWidget(parent), model_(std::make_unique<FlickTrainerModel>(store, clock, timer, audio)) {
    setObjectName(QStringLiteral("flick-trainer"));
    // Lets the view itself take keyboard focus by Tab or by a click, which it needs for Space to
    // reach keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; adding it to the root layout further down makes it a child of this
    // view, which then owns it.
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard);
    auto* body = panel->contentLayout();
    body->setSpacing(12);
    body->addWidget(new OrvaneSectionHeader(QStringLiteral("Prayer flick metronome"), QStringLiteral("600 ms")));
    auto* help =
        new PlainLabel(QStringLiteral("Press Space on the beat. Orvane records how early or late the input arrives."),
                       TextStyle::caption, ColorToken::textSecondary);
    help->setWordWrap(true);
    body->addWidget(help);

    // The accuracy goes under the beat and the latest offset when the
    // three do not fit on one line.
    auto* beatRow = new FoldingRow(12, 8);
    beatRow->setObjectName(QStringLiteral("flick-trainer-beat-row"));
    // The beat and the latest offset share one widget, so they move as a unit when the row folds.
    auto* latest = new QWidget;
    auto* latestLine = new QHBoxLayout(latest);
    latestLine->setContentsMargins(0, 0, 0, 0);
    latestLine->setSpacing(12);
    beat_ = new FlickBeatIndicator;
    latestLine->addWidget(beat_);
    // Starts empty, as does the accuracy label; the refresh at the end of the constructor fills
    // both in.
    latest_ = new PlainLabel(QString(), OrvaneTheme::digitsFont(TextStyle::metric), ColorToken::textPrimary);
    latest_->setObjectName(QStringLiteral("flick-trainer-latest"));
    latestLine->addWidget(latest_);
    beatRow->addWidget(latest);
    beatRow->addStretch(1);
    accuracy_ = new PlainLabel(QString(), TextStyle::secondary, ColorToken::textSecondary);
    beatRow->addWidget(accuracy_);
    body->addWidget(beatRow);

    chart_ = new OrvaneMarkChart;
    chart_->setObjectName(QStringLiteral("flick-trainer-offsets-chart"));
    chart_->setAccessibleName(QStringLiteral("Flick offsets"));
    chart_->setFixedHeight(130);
    // A fixed range keeps the scale still as taps come in, so bars from different moments can be
    // compared by eye.
    chart_->setFixedValueRange(FlickTrainerModel::chartLow, FlickTrainerModel::chartHigh);
    chart_->setAxisTitles(QStringLiteral("Sample"), QStringLiteral("Offset"));
    body->addWidget(chart_);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(8);
    play_ = new OrvaneButton(QStringLiteral("Start"), OrvaneButtonRole::primary, true);
    tap_ = new OrvaneButton(QStringLiteral("Tap"), OrvaneButtonRole::secondary, true);
    save_ = new OrvaneButton(QStringLiteral("Save result"), OrvaneButtonRole::secondary, true);
    for (auto* button : {play_, tap_, save_}) {
        // Space is the screen's tap, never a click of whichever button was used last.
        button->setFocusPolicy(Qt::NoFocus);
        controls->addWidget(button);
    }
    controls->addStretch(1);
    body->addLayout(controls);
    root->addWidget(panel);
    root->addStretch(1);

    connect(play_, &OrvaneButton::clicked, this, [this] { model_->togglePlaying(); });
    connect(tap_, &OrvaneButton::clicked, this, [this] { model_->recordTap(); });
    connect(save_, &OrvaneButton::clicked, this, [this] { model_->save(); });
    // The connections are stored in members, and both signals lead to the same full refresh, so it
    // does not matter which one fires first.
    modelConnection_ = model_->changed().connect([this] { refresh(); });
    storeConnection_ = store.changed().connect([this] { refresh(); });
    // The signals report only later changes, so the opening state has to be fetched once by hand,
    // after all the widgets exist.
    refresh();
}

FlickTrainerView::~FlickTrainerView() = default;

void FlickTrainerView::refresh() {
    beat_->setLit(model_->isRunning());
    latest_->setText(toQString(model_->latestText()));
    accuracy_->setText(toQString(model_->accuracyText()));
    const auto bars = model_->bars();
    // Without any samples the chart is hidden instead of showing empty axes.
    chart_->setVisible(!bars.empty());
    if (chart_->bars().size() != bars.size()) {
        std::vector<OrvaneMarkChart::Bar> marks;
        marks.reserve(bars.size());
        for (const auto& bar : bars) {
            // The sample number becomes text and the offset a double: sample 3 with an offset of
            // -12 ms gives "3" and -12.0, with the colour chosen by the model.
            marks.push_back({QString::number(bar.sample), static_cast<double>(bar.offsetMs), bar.color});
        }
        chart_->setBars(std::move(marks));
    }
    play_->setText(toQString(model_->playLabel()));
    tap_->setEnabled(model_->canTap());
    save_->setEnabled(model_->canSave());
}

// Handles Space only when no modifier is held; Ctrl+Space, for example, goes to the base class
// like any other key.
void FlickTrainerView::keyPressEvent(QKeyEvent* event) {
    // A held key is one press, not a stream of taps.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat()) {
            model_->recordTap();
        }
        // Repeats are accepted as well, though they record nothing, so a held Space does not
        // travel on to a parent widget.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orvane
