/*
 * Turns the review of an ended attempt into the strings of a card. make fills the summary figures
 * first, then adds the latency line and the hit rows only when the review has data for them. The
 * accuracy goes through DrillHUDContent::percentText, so the card and the heads-up display round
 * alike. Each row gets its second line from prayerLine.
 */
#include "features/practice/DrillDeathReviewContent.h"

#include "features/practice/DrillHUDContent.h"

namespace orvane {
namespace {

const char* deathReviewStyleWord(JadAttackStyle style) {
    switch (style) {
        case JadAttackStyle::magic:
            return "magic";
        case JadAttackStyle::ranged:
            return "ranged";
        case JadAttackStyle::melee:
            return "melee";
    }
    // Reached only by a value outside the listed styles; it gives the function a result on every
    // path.
    return "magic";
}

const char* deathReviewOverheadWord(JadPrayer prayer) {
    switch (prayer) {
        case JadPrayer::none:
            return "none";
        case JadPrayer::magic:
            return "magic";
        case JadPrayer::ranged:
            return "ranged";
    }
    return "none";
}

}  // namespace

std::string DrillDeathReviewContent::prayerLine(const DrillReviewHit& hit) {
    // The last word follows the hit's own flag; style and overhead are not compared here.
    return std::string(deathReviewStyleWord(hit.style)) + " · " + deathReviewOverheadWord(hit.overhead) + " · " +
           (hit.correct ? "clean" : "incorrect");
}

DrillDeathReviewContent DrillDeathReviewContent::make(const DrillReview& review) {
    DrillDeathReviewContent content;
    // Tests whether a death tick is present, not its value, so a death at tick 0 would still be
    // named.
    content.subtitle = review.deathTick ? "Down at tick " + std::to_string(*review.deathTick) : "Session ended";
    content.accuracy = DrillHUDContent::percentText(review.correctImpacts, review.totalImpacts);
    content.damage = std::to_string(review.damageTaken);
    content.bestStreak = std::to_string(review.bestStreak);
    content.supplies = std::to_string(review.suppliesUsed);
    if (!review.switchLatenciesMs.empty()) {
        std::string line = "Correct-prayer latencies: ";
        for (std::size_t i = 0; i < review.switchLatenciesMs.size(); ++i) {
            if (i > 0) {
                line += " · ";
            }
            line += std::to_string(review.switchLatenciesMs[i]) + " ms";
        }
        content.latencies = std::move(line);
    }
    if (!review.hits.empty()) {
        // The sizes are unsigned, so a plain subtraction would wrap for a short list. With 11 hits
        // first is 3 and rows 3 to 10 are shown; with 5 hits first is 0 and all five are shown.
        const std::size_t first = review.hits.size() > shownHits ? review.hits.size() - shownHits : 0;
        // Uses the number of rows really shown, so 5 hits read "last 5 hits" and not 8.
        content.hitsHeading = "Death moment · last " + std::to_string(review.hits.size() - first) + " hits";
        for (std::size_t i = first; i < review.hits.size(); ++i) {
            const DrillReviewHit& hit = review.hits[i];
            // The values are matched to HitRow by position: damage, headline, prayerLine, correct.
            // Reordering its fields would mix up the three strings without a compile error.
            content.rows.push_back(
                {std::to_string(hit.damage),
                 hit.attackerID + " · " + deathReviewStyleWord(hit.style) + " · tick " + std::to_string(hit.tick),
                 prayerLine(hit), hit.correct});
        }
    }
    return content;
}

}  // namespace orvane
