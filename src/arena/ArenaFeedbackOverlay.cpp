/*
 * Draws one frame of combat feedback with a QPainter, taking the events, the current instant and
 * the arena size as input. Each timed event goes through ArenaFeedbackEnvelope, which turns its
 * start and the current time into an opacity or drift, or into nothing when the event should not
 * show. Anchors are fractions of the arena and go through place(), while sprite offsets are native
 * pixels multiplied by the scale. No state is kept between frames.
 */
#include "arena/ArenaFeedbackOverlay.h"

#include <algorithm>

#include <QString>

#include "arena/ArenaSprite.h"
#include "arena/ArenaSpriteLibrary.h"
#include "arena/ArenaText.h"
#include "arena/scene/ArenaFeedbackBridge.h"
#include "arena/scene/ArenaFeedbackEnvelope.h"

namespace orvane {
namespace {

// Clear space kept between the narration and the arena's edges.
constexpr double narrationMarginNativePixels = 6;

}  // namespace

// Resolved at each call, so library may be set or cleared between frames.
ArenaSpriteLibrary& ArenaFeedbackOverlay::sprites() const {
    return library != nullptr ? *library : ArenaSpriteLibrary::shared();
}

void ArenaFeedbackOverlay::paint(QPainter& painter, QSizeF size, const ArenaOverlayEvents& events, MonotonicInstant now,
                                 bool reduceMotion) const {
    const int scale = arenaPixelScale;
    if (events.overhead && events.overhead->prayer != JadPrayer::none) {
        // Only magic has its own branch: each other value that is not none gets the missiles icon,
        // so a new prayer kind needs a case here.
        const std::string_view name =
            events.overhead->prayer == JadPrayer::magic ? "protect-from-magic" : "protect-from-missiles";
        if (const auto image = sprites().sprite(ArenaSpriteGroup::overheadIcons, name)) {
            const QPointF pin = place(events.overhead->anchor, size);
            const double lift =
                ArenaFeedbackEnvelope::overheadLift(ArenaFeedbackBridge::overheadLiftNativePixels, scale);
            // The lift is added to y, and y grows downwards in a QPainter, so a negative lift
            // raises the icon.
            ArenaSprite{*image, std::nullopt}.paint(painter, {pin.x(), pin.y() + lift}, scale);
        }
    }
    for (const ArenaHitsplatEvent& splat : events.hitsplats) {
        const auto opacity = ArenaFeedbackEnvelope::fadeOpacity(splat.model.timing, splat.start, now,
                                                                splat.secondsPerTick, reduceMotion);
        if (!opacity || *opacity <= 0.0) {
            continue;
        }
        const QPointF centre = place(splat.anchor, size);
        painter.save();
        // Multiplies instead of replacing, so a fade set by the caller still counts: 0.8 outside
        // and 0.5 here give 0.4. The save and restore around it keep one splat's fade from
        // reaching the next.
        painter.setOpacity(painter.opacity() * *opacity);
        if (const auto image = sprites().sprite(ArenaSpriteGroup::hitsplats, spriteName(splat.model.sprite))) {
            ArenaSprite{*image, std::nullopt}.paint(painter, centre, scale);
        }
        // Outside the sprite test, so the damage number still appears when the library has no
        // image for the splat.
        ArenaText{QString::number(splat.model.damage), ArenaFont::plain11, ArenaTextColor::white, std::nullopt}.paint(
            painter, centre, scale);
        painter.restore();
    }
    for (const ArenaXPDropEvent& drop : events.xpDrops) {
        const auto drift =
            ArenaFeedbackEnvelope::drift(drop.timing, drop.start, now, drop.secondsPerTick, reduceMotion);
        if (!drift) {
            continue;
        }
        const QPointF start = place(drop.anchor, size);
        // The rise is in native pixels, so at scale 2 a rise of -10 moves the text 20 points up.
        // Opacity goes to the text directly, which is why no save and restore is needed here.
        ArenaText{QStringLiteral("+") + QString::number(drop.value), ArenaFont::plain11, drop.color, std::nullopt}
            .paint(painter, {start.x(), start.y() + drift->rise * scale}, scale, drift->opacity);
    }
    if (events.narration && !events.narration->model.text.empty()) {
        const ArenaNarrationEvent& line = *events.narration;
        if (const auto opacity = ArenaFeedbackEnvelope::fadeOpacity(line.model.timing, line.start, now,
                                                                    line.secondsPerTick, reduceMotion)) {
            // A status longer than the arena is wide wraps rather than running off both edges.
            const double width = std::max(0.0, size.width() - 2.0 * narrationMarginNativePixels * scale);
            ArenaText{QString::fromStdString(line.model.text), ArenaFont::plain12, ArenaTextColor::yellow, std::nullopt}
                .paint(painter, place(line.anchor, size), scale, *opacity, width);
        }
    }
}

}  // namespace orvane
