/*
 * Shows hitpoints, prayer, run energy and special attack as a number beside an orb, next to the
 * minimap frame and compass. build() runs once, from the constructor, and makes either the rows or
 * just a sentence about missing art. The setters store their input and call refreshOrb, which
 * works out the reading, adds or removes the click button and hands the result to the row to
 * paint. Because refreshOrb ignores rows that were never made, the setters also work without the
 * art.
 */
#include "practice/OrbsPanel.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "arena/ArenaSprite.h"
#include "arena/ArenaText.h"
#include "features/practice/ArenaAssetsNote.h"

namespace orvane {

namespace {

struct OrbDescription {
    const char* sprite;
    const char* name;
    const char* objectName;
};

// The order must match OrbsPanel::Orb, since indices are cast to that enum and back.
constexpr std::array<OrbDescription, 4> orbDescriptions{{
    {"hitpoints", "Hitpoints", "tools.practice.orbs.hitpoints"},
    {"prayer", "Prayer", "tools.practice.orbs.prayer"},
    {"run-energy", "Run energy", "tools.practice.orbs.runEnergy"},
    {"special-attack", "Special attack", "tools.practice.orbs.specialAttack"},
}};

// The side of the square kept for an orb without a sprite, before scaling.
constexpr int orbFallbackSide = 34;
// A fixed width, before scaling, so a row does not change size with its number of digits.
constexpr int orbNumberWidth = 22;

ArenaTextColor orbTextColor(OrbNumberColor color) {
    switch (color) {
        case OrbNumberColor::green:
            return ArenaTextColor::green;
        case OrbNumberColor::yellow:
            return ArenaTextColor::yellow;
        case OrbNumberColor::red:
            // Red leaves the switch, so the function returns a colour on every path.
            break;
    }
    return ArenaTextColor::red;
}

ArenaText orbNumber(std::int64_t value, OrbNumberColor color, int scale) {
    return {QString::number(value), ArenaFont::plain11, orbTextColor(color), scale};
}

QString orbQText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

OrbRowWidget::OrbRowWidget(std::optional<QImage> sprite, int scale, double drainOpacity, QWidget* parent)
    : QWidget(parent), sprite_(std::move(sprite)), scale_(scale), drainOpacity_(drainOpacity) {
    // Only the size is usable here: the position depends on the widget's own size, which is set
    // below. Without a sprite at scale 1 the row is 22 + 2 + 34 = 58 wide.
    const QSize orb = orbRect().size();
    const QFontMetricsF metrics(orbNumber(0, OrbNumberColor::green, scale_).qfont());
    const int numberWidth = orbNumberWidth * std::max(scale_, 1);
    setFixedSize(numberWidth + 2 * scale_ + orb.width(), std::max(orb.height(), static_cast<int>(metrics.height())));
}

QRect OrbRowWidget::orbRect() const {
    const QSize size = sprite_ ? QSize(sprite_->width() * scale_, sprite_->height() * scale_)
                               : QSize(orbFallbackSide * scale_, orbFallbackSide * scale_);
    // Against the right edge and centred vertically, leaving the left side for the number.
    return QRect(QPoint(width() - size.width(), (height() - size.height()) / 2), size);
}

void OrbRowWidget::setReading(OrbReading reading, bool ringed) {
    reading_ = reading;
    ringed_ = ringed;
    update();
}

void OrbRowWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect orb = orbRect();
    const ArenaText number = orbNumber(reading_.value, reading_.color(), scale_);
    // Right-aligned in its frame just left of the orb.
    const QFontMetricsF metrics(number.qfont());
    // The number ends two scaled pixels before the orb. With the orb at 24 and scale 1 it ends at
    // 22, so a text 14 wide is centred on 15.
    const double numberRight = orb.left() - 2.0 * scale_;
    number.paint(painter, QPointF(numberRight - metrics.horizontalAdvance(number.content) / 2.0, height() / 2.0));
    if (!sprite_) {
        return;  // A clear square keeps the row's shape.
    }
    ArenaSprite{*sprite_, scale_}.paint(painter, QRectF(orb).center());
    // The clip keeps the dark cover to the round orb; a bare rectangle would darken the corners
    // too.
    QPainterPath circle;
    circle.addEllipse(QRectF(orb));
    painter.save();
    painter.setClipPath(circle);
    // The cover grows from the top over the sprite. The opacity is held between 0 and 1 and
    // becomes an alpha value: 0.5 gives 127.5, rounded to 128.
    painter.fillRect(QRectF(orb.left(), orb.top(), orb.width(), reading_.coverHeight(orb.height())),
                     QColor(0, 0, 0, static_cast<int>(std::lround(255 * std::clamp(drainOpacity_, 0.0, 1.0)))));
    // The clip must be gone before the ring is drawn, or it would cut into the ring's edge.
    painter.restore();
    if (ringed_) {
        // The pen is scale_ wide and centred on its path, so moving in by half of that keeps the
        // ring within the orb's rectangle.
        const double half = scale_ / 2.0;
        // Hard-edged like the sprite beneath it.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(255, 215, 0), scale_));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(orb).adjusted(half, half, -half, -half));
    }
}

OrbsPanel::OrbsPanel(ArenaSpriteLibrary* library, int scale, double compassTopInset, double drainOpacity,
                     QWidget* parent)
    : QWidget(parent),
      library_(library != nullptr ? *library : ArenaSpriteLibrary::shared()),
      scale_(scale),
      compassTopInset_(compassTopInset),
      drainOpacity_(drainOpacity) {
    setObjectName("tools.practice.orbs");
    build();
}

void OrbsPanel::build() {
    if (library_.availability() != ArenaAssetAvailability::available) {
        // Only a missing folder is known here; any other state is "unavailable".
        unavailable_ = orbQText(ArenaAssetsNote::notBuilt);
        setAccessibleName(unavailable_);
        const ArenaText note{unavailable_, ArenaFont::plain12, ArenaTextColor::yellow, scale_};
        const QFontMetricsF metrics(note.qfont());
        // The 16 leaves 8 on each side, whatever the scale.
        setFixedSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(unavailable_))) + note.shadowOffset() + 16,
                     static_cast<int>(std::ceil(metrics.height())) + 16);
        return;
    }
    int columnWidth = 0;
    // The rows can be placed only once the widest is known, hence a second loop to align them on
    // the right.
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        auto* row = new OrbRowWidget(library_.sprite(ArenaSpriteGroup::orbs, orbDescriptions[index].sprite), scale_,
                                     drainOpacity_, this);
        row->setObjectName(orbDescriptions[index].objectName);
        rows_[index] = row;
        columnWidth = std::max(columnWidth, row->width());
    }
    int y = 0;
    for (OrbRowWidget* row : rows_) {
        row->move(columnWidth - row->width(), y);
        y += row->height() + 2 * scale_;
    }
    // Takes back the gap added after the last row: four rows of 34 at scale 1 bring y to 144, and
    // the column is 142 high.
    const int columnHeight = y - 2 * scale_;
    frame_ = library_.sprite(ArenaSpriteGroup::minimapFrame, "minimap-frame");
    compass_ = library_.sprite(ArenaSpriteGroup::compass, "compass");
    const int inset = static_cast<int>(std::lround(compassTopInset_));
    const int chromeWidth = std::max(frame_ ? frame_->width() : 0, compass_ ? compass_->width() : 0);
    // A missing sprite counts as 0. The compass starts below the top by the inset, so it may reach
    // further down than the frame.
    const int chromeHeight = std::max(frame_ ? frame_->height() : 0, compass_ ? compass_->height() + inset : 0);
    chrome_ = QRect(columnWidth + 4 * scale_, 0, chromeWidth, chromeHeight);
    // QRect::right() is left + width - 1, so 1 is added: a chrome from 100 with width 50 ends the
    // panel at 150.
    setFixedSize(chrome_.right() + 1, std::max(columnHeight, chromeHeight));
    // Gives the rows a reading and a spoken name from the initial values, before setValues is
    // first called.
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        refreshOrb(static_cast<Orb>(index));
    }
}

// Null for hitpoints and special attack, and for the other two while no action is set;
// DrillPracticeScreen uses that to see whether the prayer toggle is there.
OrbToggleButton* OrbsPanel::toggle(Orb orb) const {
    return orb == Orb::prayer ? prayerButton_ : orb == Orb::runEnergy ? runButton_ : nullptr;
}

void OrbsPanel::setValues(const OrbsPanelValues& values) {
    values_ = values;
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        refreshOrb(static_cast<Orb>(index));
    }
}

void OrbsPanel::setQuickPrayerToggle(std::function<void()> action) {
    // Stored before the refresh, which looks at the action to decide whether a button is needed.
    quickPrayerAction_ = std::move(action);
    refreshOrb(Orb::prayer);
}

void OrbsPanel::setRunToggle(std::function<void()> action) {
    runAction_ = std::move(action);
    refreshOrb(Orb::runEnergy);
}

void OrbsPanel::refreshOrb(Orb orb) {
    OrbRowWidget* row = rows_[static_cast<std::size_t>(orb)];
    if (row == nullptr) {
        return;
    }
    OrbReading reading;
    bool highlighted = false;
    // These point at the panel's own members, so one block below serves both the prayer and the
    // run toggle. They stay null for orbs that cannot be clicked.
    std::function<void()>* action = nullptr;
    OrbToggleButton** button = nullptr;
    switch (orb) {
        case Orb::hitpoints:
            reading = OrbRule::reading(values_.hp, values_.maxHP);
            break;
        case Orb::prayer:
            reading = OrbRule::reading(values_.prayerPoints, values_.maxPrayerPoints);
            highlighted = values_.quickPrayersOn;
            action = &quickPrayerAction_;
            button = &prayerButton_;
            break;
        case Orb::runEnergy:
            reading = OrbRule::percent(values_.runEnergy);
            highlighted = values_.running;
            action = &runAction_;
            button = &runButton_;
            break;
        case Orb::specialAttack:
            reading = OrbRule::percent(values_.specialAttack);
            break;
    }
    const bool clickable = action != nullptr && static_cast<bool>(*action);
    if (button != nullptr) {
        // An existing button is kept when the action is merely replaced by another.
        if (clickable && *button == nullptr) {
            *button = new OrbToggleButton(row);
            (*button)->setObjectName(row->objectName() + ".toggle");
            (*button)->setGeometry(row->orbRect());
            (*button)->show();
            // The handler holds the address of the member, not a copy of the function, so a click
            // runs whichever action is set at that moment.
            connect(*button, &QAbstractButton::clicked, this, [action] {
                if (*action) {
                    (*action)();
                }
            });
        } else if (!clickable && *button != nullptr) {
            // Taking the action away removes the button, and toggle() returns null again.
            delete *button;
            *button = nullptr;
        }
    }
    // Written on each refresh because the run help depends on whether the player is running now.
    if (clickable) {
        const QString help = orb == Orb::prayer ? QStringLiteral("Toggle quick-prayers")
                             : values_.running  ? QStringLiteral("Switch to walk")
                                                : QStringLiteral("Switch to run");
        (*button)->setToolTip(help);
        (*button)->setAccessibleName(help);
    }
    row->setAccessibleName(QStringLiteral("%1 %2 of %3")
                               .arg(orbDescriptions[static_cast<std::size_t>(orb)].name)
                               .arg(reading.value)
                               .arg(reading.maximum));
    // An orb without an action gets no ring, even while its quick prayers or running are on.
    row->setReading(reading, clickable && highlighted);
}

void OrbsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!unavailable_.isEmpty()) {
        ArenaText{unavailable_, ArenaFont::plain12, ArenaTextColor::yellow, scale_}.paint(painter,
                                                                                          QRectF(rect()).center());
        return;
    }
    // The minimap chrome is the game's own size, whatever the panel's scale.
    const double centreX = chrome_.left() + chrome_.width() / 2.0;
    if (frame_) {
        // Half the height as the centre puts the frame's top edge at 0.
        ArenaSprite{*frame_, 1}.paint(painter, QPointF(centreX, frame_->height() / 2.0));
    }
    if (compass_) {
        // The inset moves the top edge down: a compass 30 high with an inset of 5 is centred on 20
        // and starts at 5.
        ArenaSprite{*compass_, 1}.paint(painter, QPointF(centreX, compassTopInset_ + compass_->height() / 2.0));
    }
}

}  // namespace orvane
