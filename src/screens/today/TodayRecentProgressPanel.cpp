/*
 * Builds its contents once, in the constructor, in one of two forms chosen by whether the progress
 * list is empty. With items, the same list is laid out as two ProgressStrip widgets, one bare and
 * one inside a scroll area, and both are handed to a FirstFittingContainer in that order. Without
 * items, the body holds an icon, two texts and a button whose click goes out as
 * openProfileRequested. The strip paints its track at fixed heights that match the icon plates of
 * its items, so the two geometries have to change together. No method here alters the contents
 * later, so new progress needs a new panel.
 */
#include "screens/today/TodayRecentProgressPanel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "features/today/TodayAccountPresentation.h"
#include "screens/today/TodayDisclosureAction.h"
#include "screens/today/TodayOneLineLabel.h"
#include "ui/CutCornerPath.h"
#include "ui/FirstFittingContainer.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SidewaysWheel.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {
namespace {

// A free function because its result is passed to the base class constructor, before any member of
// the panel exists.
TodayPanelHeader progressPanelHeader() {
    TodayPanelHeader header;
    header.title = QStringLiteral("Recent Progress");
    header.softIcon = TodaySoftIconKind::skillFarming;
    header.compactHeader = true;
    header.bodyColor = ColorToken::bgProgress;
    return header;
}

// The 56-px cut-corner plate behind an item's icon.
class ProgressIconPlate : public QWidget {
public:
    // The 40 px icon is centred in the fixed 56 px plate, which leaves 8 px free on each side.
    ProgressIconPlate(TodaySoftIconKind kind, QWidget* parent) : QWidget(parent) {
        setFixedSize(56, 56);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new TodaySoftFacetedIcon(kind, 40, this), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = OrvaneTheme::isDark(this);
        // Half a pixel in on each side, so the 56 px square runs from 0.5 to 55.5 and an outline
        // centred on that edge is not cut off by the widget bounds.
        const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.fillPath(cutCornerPath(plate, 8), OrvaneTheme::color(ColorToken::bgPanelRaised, dark));
        strokeCutCorner(painter, plate, 8, 0, OrvaneTheme::color(ColorToken::borderBronze, dark, 0.8), 1);
    }
};

// The row of items over its three-line track.
class ProgressStrip : public QWidget {
public:
    ProgressStrip(const std::vector<TodayProgressPreview>& progress, QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("today-progress-strip"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        for (const auto& item : progress) {
            // Equal stretch gives the items an even share of the width. Top alignment starts each
            // item at the strip's upper edge, where the painted track expects the plates; centring
            // them vertically would let items of different heights drift off it.
            row->addWidget(makeItem(item), 1, Qt::AlignTop | Qt::AlignHCenter);
        }
    }

protected:
    // Qt paints children after their parent, so the plates and labels land on top of this track.
    // The track starts 48 px in from each side: a 900 px strip gets one from 48 to 852. Below 96
    // px the width is held at zero instead of turning negative.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool dark = OrvaneTheme::isDark(this);
        const double left = 48;
        const double width = std::max(0.0, static_cast<double>(this->width()) - 96);
        const double centre = 24 + 2.5;
        painter.fillRect(QRectF(left, centre - 2.5, width, 5), OrvaneTheme::color(ColorToken::edgeShadow, dark, 0.72));
        painter.fillRect(QRectF(left, centre - 1.5, width, 3), OrvaneTheme::color(ColorToken::borderBronze, dark, 0.6));
        painter.fillRect(QRectF(left, centre - 1.5, width, 1), OrvaneTheme::color(ColorToken::borderInner, dark, 0.32));
    }

private:
    // Stacks the plate with the age beside it, then title, detail and reward. The gaps between
    // them are explicit because the column's own spacing is zero. The box is a child of the strip,
    // and the caller still has to put it in the row.
    QWidget* makeItem(const TodayProgressPreview& item) {
        auto* box = new QWidget(this);
        box->setObjectName(QStringLiteral("today-progress-item"));
        box->setAccessibleName(toQString(item.title));
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* top = new QHBoxLayout;
        top->setSpacing(7);
        top->addWidget(new ProgressIconPlate(item.iconKind, box), 0, Qt::AlignBottom);
        auto* age = new PlainLabel(toQString(item.age), TextStyle::caption, ColorToken::textSecondary, box);
        age->setContentsMargins(0, 0, 0, 4);
        top->addWidget(age, 0, Qt::AlignBottom);
        top->addStretch(1);
        column->addLayout(top);
        column->addSpacing(4);
        auto* title = new TodayOneLineLabel(toQString(item.title), TextStyle::body, ColorToken::textPrimary, box);
        title->setObjectName(QStringLiteral("today-progress-title"));
        // With Preferred the title's size hint counts towards the strip's natural width, while the
        // label may still shrink below it. The reward line does the same.
        title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        column->addWidget(title);
        column->addSpacing(2);
        // Two lines are always reserved, so the reward lines stay level.
        auto* detail = new PlainLabel(toQString(item.detail), TextStyle::caption, ColorToken::textSecondary, box);
        detail->setObjectName(QStringLiteral("today-progress-detail"));
        detail->setWordWrap(true);
        detail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Worked out once from the font the label has now: a line spacing of 15 px gives a height
        // of 30 px. A later font change would need this set again.
        detail->setFixedHeight(2 * QFontMetrics(detail->font()).lineSpacing());
        column->addWidget(detail);
        column->addSpacing(5);
        auto* reward = new TodayOneLineLabel(toQString(item.reward), TextStyle::caption, ColorToken::accentMoss, box);
        reward->setObjectName(QStringLiteral("today-progress-reward"));
        reward->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        column->addWidget(reward);
        return box;
    }
};

}  // namespace

TodayRecentProgressPanel::TodayRecentProgressPanel(const std::vector<TodayProgressPreview>& progress,
                                                   bool hasComparableSnapshots, QWidget* parent)
    : TodayDashboardPanel(progressPanelHeader(), parent) {
    setObjectName(QStringLiteral("today-progress-panel"));
    if (progress.empty()) {
        // The snapshot flag matters only in this branch, where it selects the wording and icon.
        const auto text = TodayAccountPresentation::emptyProgressText(hasComparableSnapshots);
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(new TodaySoftFacetedIcon(text.iconKind, 40, this));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        // Wraps like the message under it: beside the button in a narrow
        // window, a line cut short would hide what the state is.
        auto* title = new PlainLabel(toQString(text.title), TextStyle::bodyEmphasis, ColorToken::textPrimary, this);
        title->setObjectName(QStringLiteral("today-progress-empty-title"));
        title->setWordWrap(true);
        auto* message = new PlainLabel(toQString(text.message), TextStyle::secondary, ColorToken::textSecondary, this);
        message->setObjectName(QStringLiteral("today-progress-empty-message"));
        message->setWordWrap(true);
        texts->addWidget(title);
        texts->addWidget(message);
        row->addLayout(texts, 1);
        row->addSpacing(8);
        viewSnapshots_ = new TodayDisclosureAction(QStringLiteral("View Snapshots"), std::nullopt, true, true, this);
        viewSnapshots_->setObjectName(QStringLiteral("today-progress-view-snapshots"));
        connect(viewSnapshots_, &QAbstractButton::clicked, this, &TodayRecentProgressPanel::openProfileRequested);
        row->addWidget(viewSnapshots_);
        // Equal stretches above and below keep the message in the vertical middle of the body.
        body()->addStretch(1);
        body()->addLayout(row);
        body()->addStretch(1);
        return;
    }
    fitting_ = new FirstFittingContainer(this);
    // Two separate strips are needed because a widget can have only one parent, and the second one
    // lives inside the scroll area.
    natural_ = new ProgressStrip(progress, nullptr);
    scrolled_ = new QScrollArea;
    scrolled_->setObjectName(QStringLiteral("today-progress-scroll"));
    scrolled_->setFrameShape(QFrame::NoFrame);
    scrolled_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrolled_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrolled_->setWidgetResizable(true);
    scrolled_->viewport()->setAutoFillBackground(false);
    SidewaysWheel::install(*scrolled_);
    auto* wideStrip = new ProgressStrip(progress, nullptr);
    // A resizable scroll area fits its widget to the viewport but not below this minimum. A 700 px
    // viewport leaves 200 px to scroll, while a 1000 px one stretches the strip to 1000 with
    // nothing to scroll.
    wideStrip->setMinimumWidth(scrolledMinimumWidth);
    scrolled_->setWidget(wideStrip);
    // The vertical bar is off, so an area shorter than the strip would cut off the reward lines
    // with no visible sign of it.
    scrolled_->setMinimumHeight(wideStrip->sizeHint().height());
    // Ignored keeps the scroll area's own width hint out of the layout, so this arrangement
    // accepts a narrow panel instead of forcing it wider.
    scrolled_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The order is the preference: the bare strip comes first, and the scrolled one is the
    // fallback for a panel too narrow for it.
    fitting_->addArrangement(natural_);
    fitting_->addArrangement(scrolled_);
    body()->addWidget(fitting_);
    body()->addStretch(1);
}

}  // namespace orvane
