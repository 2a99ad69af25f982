/*
 * Draws a grid of prayer buttons and keeps two caller-owned prayer sets in step with the drill
 * session's overhead. A click goes from the cell to the panel's toggle, which works out the next
 * set, writes both sets and relights the cells. Changes that start in the session arrive through a
 * connection made in the constructor and end in the same write step, so listeners hear of both
 * kinds through one signal. Hover events take a separate path that only moves the shared tooltip.
 * Without the art there are no cells or tooltip, just a note, yet the sets still follow the
 * session.
 */
#include "practice/PrayerBookPanel.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "arena/ArenaSprite.h"
#include "arena/ArenaText.h"
#include "features/practice/ArenaAssetsNote.h"
#include "practice/PixelTooltip.h"

namespace orvane {

namespace {

// The length is passed explicitly because a string_view need not end in a null character.
QString prayerQText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The golden glow behind a lit prayer, inset by the scale on every side.
void paintPrayerGlow(QPainter& painter, const QRectF& cell, int scale) {
    // The border is centred on this inset edge, so it stays inside the cell: at scale 2 the edge
    // lies 2 pixels in and the pen reaches 1 pixel to either side.
    const QRectF shape = cell.adjusted(scale, scale, -scale, -scale);
    QRadialGradient glow(shape.center(), 0.6 * PrayerBookLayout::cellSide * scale);
    glow.setColorAt(0.0, QColor(255, 231, 154));
    // The alpha works out at 140 of 255, so the rim stays translucent while the centre is opaque.
    glow.setColorAt(1.0, QColor(199, 150, 47, static_cast<int>(std::lround(255 * 0.55))));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(glow);
    painter.setPen(QPen(QColor(255, 243, 196, static_cast<int>(std::lround(255 * 0.9))), scale));
    painter.drawRoundedRect(shape, 3.0 * scale, 3.0 * scale);
    painter.restore();
}

}  // namespace

PrayerCellButton::PrayerCellButton(PrayerBookPanel& panel, PrayerDefinition prayer, std::optional<QImage> sprite,
                                   int scale, QWidget* parent)
    : QAbstractButton(parent), panel_(panel), prayer_(std::move(prayer)), sprite_(std::move(sprite)), scale_(scale) {
    // The parameters have been moved into the members by now, so the body must read prayer_ and
    // not prayer.
    setObjectName("tools.practice.prayer." + QString::fromStdString(prayer_.id.rawValue));
    setAccessibleName(QString::fromStdString(prayer_.name));
    setFocusPolicy(Qt::NoFocus);
    // Checked reads out as the lit state; the panel sets it after every write.
    setCheckable(true);
    const int side = PrayerBookLayout::cellSide * std::max(scale_, 1);
    setFixedSize(side, side);
    connect(this, &QAbstractButton::clicked, this, [this] { panel_.toggle(prayer_); });
}

// A click has already flipped the button's own checked state, so the set's answer overwrites it
// here. setChecked does not emit clicked, so this cannot lead back into toggle. Painting reads
// lit_, hence the explicit update.
void PrayerCellButton::setLit(bool lit) {
    lit_ = lit;
    setChecked(lit);
    update();
}

// A name shorter than three letters comes back whole.
QString PrayerCellButton::fallbackText() const {
    return sprite_ ? QString() : QString::fromStdString(prayer_.name).left(3);
}

void PrayerCellButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The glow goes down first so that the sprite or letters stay on top of it.
    if (lit_) {
        paintPrayerGlow(painter, QRectF(rect()), scale_);
    }
    const QPointF centre = QRectF(rect()).center();
    if (sprite_) {
        ArenaSprite{*sprite_, scale_}.paint(painter, centre);
    } else {
        ArenaText{fallbackText(), ArenaFont::plain11, ArenaTextColor::white, scale_}.paint(painter, centre);
    }
}

void PrayerCellButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    panel_.hoverEntered(prayer_.id);
}

void PrayerCellButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    panel_.hoverLeft(prayer_.id);
}

PrayerBookPanel::PrayerBookPanel(DrillSessionModel& session, PrayerSet& activePrayers, PrayerSet& nonOverheadDrainSet,
                                 std::optional<int> explicitScale, ArenaSpriteLibrary* library, int environmentScale,
                                 QWidget* parent)
    : QWidget(parent),
      session_(session),
      activePrayers_(activePrayers),
      nonOverheadDrainSet_(nonOverheadDrainSet),
      library_(library != nullptr ? *library : ArenaSpriteLibrary::shared()),
      scale_(explicitScale.value_or(environmentScale)),
      layout_{static_cast<std::int64_t>(StandardPrayerBook::prayers().size()), PrayerBookLayout::bookColumns,
              std::max(scale_, 1)},
      seenOverhead_(session.state().player.activeOverhead) {
    setObjectName("tools.practice.prayerBook");
    setAccessibleName("Prayer book");
    // The watch holds whether or not the art is there; it never fires for the
    // overhead the panel first sees.
    sessionChanged_ = session_.changed.connect([this](DrillSessionModel::Field field) {
        if (field != DrillSessionModel::Field::state) {
            return;
        }
        // State changes for many reasons, so only a different overhead goes on to touch the sets.
        // The new value is stored before reconciling, so a further state change raised by a
        // listener is compared with the current overhead.
        const JadPrayer overhead = session_.state().player.activeOverhead;
        if (overhead != seenOverhead_) {
            seenOverhead_ = overhead;
            reconcileProtectionOverhead(overhead);
        }
    });
    const QSize grid = gridSize();
    if (library_.availability() != ArenaAssetAvailability::available) {
        unavailable_ = prayerQText(ArenaAssetsNote::notBuilt);
        setAccessibleName(unavailable_);
        const ArenaText note{unavailable_, ArenaFont::plain12, ArenaTextColor::yellow, scale_};
        const QFontMetricsF metrics(note.qfont());
        const int padding = 8 * scale_;
        // The note may be wider or taller than the grid, so the larger size wins on each axis. At
        // scale 2 the padding is 16 pixels a side, adding 32 to the text's width and height.
        setFixedSize(std::max(grid.width(), static_cast<int>(std::ceil(metrics.horizontalAdvance(unavailable_))) +
                                                note.shadowOffset() + 2 * padding),
                     std::max(grid.height(), static_cast<int>(std::ceil(metrics.height())) + 2 * padding));
        // Leaving here keeps cells_ empty and tooltip_ null, which refreshCells and placeTooltip
        // both accept.
        return;
    }
    setFixedSize(grid);
    const int side = PrayerBookLayout::cellSide * layout_.scale;
    std::int64_t index = 0;
    for (const PrayerDefinition& prayer : StandardPrayerBook::prayers()) {
        auto* cell = new PrayerCellButton(
            *this, prayer, library_.sprite(ArenaSpriteGroup::prayerBook, prayer.id.rawValue), scale_, this);
        // The index counts in book order, and placeTooltip finds its position from the same order,
        // so the two must stay aligned. The layout gives centres, while move needs the top left
        // corner, half a side back.
        const auto [x, y] = layout_.cellCentre(index++);
        cell->move(static_cast<int>(std::lround(x - side / 2.0)), static_cast<int>(std::lround(y - side / 2.0)));
        cells_.push_back(cell);
    }
    tooltip_ = new PixelTooltip(PixelTooltip::Style{4, 2, 0.85, QColor(107, 82, 44)}, scale_, this);
    refreshCells();
}

// The QPointer is null if the tooltip was never made or has already been destroyed, and deleting
// null does nothing.
PrayerBookPanel::~PrayerBookPanel() { delete tooltip_.data(); }

QSize PrayerBookPanel::gridSize() const {
    const auto [width, height] = layout_.contentSize();
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

PrayerCellButton* PrayerBookPanel::cell(const PrayerID& id) const {
    const auto found = std::find_if(cells_.begin(), cells_.end(),
                                    [&](const PrayerCellButton* cell) { return cell->prayer().id == id; });
    return found == cells_.end() ? nullptr : *found;
}

void PrayerBookPanel::toggle(const PrayerDefinition& prayer) {
    PrayerSet next = StandardPrayerBook::toggling(prayer.id, activePrayers_);
    // The overhead is taken before next is moved away, and the sets are written before the session
    // is told. A change signal raised by setOverhead then meets sets that already include this
    // click.
    const JadPrayer overhead = StandardPrayerBook::simOverhead(next);
    write(std::move(next));
    if (prayer.kind.isProtection()) {
        session_.setOverhead(overhead);
    }
}

void PrayerBookPanel::reconcileProtectionOverhead(JadPrayer overhead) {
    // An empty result means there is nothing to mirror, so neither set is written and setsChanged
    // stays silent.
    if (auto next = StandardPrayerBook::reconciled(activePrayers_, overhead)) {
        write(std::move(*next));
    }
}

void PrayerBookPanel::write(PrayerSet next) {
    // The drain set is derived first, because the following line moves next away. Cells are relit
    // before the signal, so listeners find the sets and buttons in agreement.
    nonOverheadDrainSet_ = StandardPrayerBook::nonOverheadDrainSet(next);
    activePrayers_ = std::move(next);
    refreshCells();
    setsChanged.emit();
}

void PrayerBookPanel::refreshCells() {
    for (PrayerCellButton* cell : cells_) {
        cell->setLit(activePrayers_.contains(cell->prayer().id));
    }
}

void PrayerBookPanel::hoverEntered(const PrayerID& id) {
    hovered_ = id;
    placeTooltip();
}

void PrayerBookPanel::hoverLeft(const PrayerID& id) {
    // Only the cell that owns the current hover may clear it; a late leave from an earlier cell
    // must not hide the tooltip of the one entered since.
    if (hovered_ == id) {
        hovered_.reset();
        placeTooltip();
    }
}

void PrayerBookPanel::placeTooltip() {
    if (tooltip_ == nullptr) {
        return;
    }
    const auto& book = StandardPrayerBook::prayers();
    const auto found = hovered_ ? std::find_if(book.begin(), book.end(),
                                               [&](const PrayerDefinition& prayer) { return prayer.id == *hovered_; })
                                : book.end();
    // No hover and an id that the book lacks both end here, and empty text clears the tooltip.
    if (found == book.end()) {
        tooltip_->showText({}, {});
        return;
    }
    const auto [x, y] = layout_.tooltipCentre(found - book.begin(), scale_);
    tooltip_->showText(QString::fromStdString(found->name), QPointF(x, y));
}

void PrayerBookPanel::paintEvent(QPaintEvent*) {
    if (unavailable_.isEmpty()) {
        return;
    }
    QPainter painter(this);
    ArenaText{unavailable_, ArenaFont::plain12, ArenaTextColor::yellow, scale_}.paint(painter, QRectF(rect()).center());
}

}  // namespace orvane
