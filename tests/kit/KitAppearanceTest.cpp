/*
 * Pins the values that decide how kit controls look: button and panel colours, offsets, progress
 * fractions, badge styles, artwork sizes and attribution text. Each test calls free functions with
 * a plain state or number and compares the result, so no widget or window is needed. Expected
 * colours are tokens and not RGB values, which keeps these tests independent of the palette.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kit/ArtworkMetrics.h"
#include "kit/BadgeStyle.h"
#include "kit/ButtonAppearance.h"
#include "kit/PanelSurfaceAppearance.h"
#include "kit/ProgressTone.h"

namespace orvane {
namespace {

TEST(KitAppearanceTest, ButtonColoursFollowRoleAndHoverOnly) {
    const ButtonColors quiet = buttonColors(OrvaneButtonRole::quiet, false);
    // A quiet button at rest hides its fill and frame through zero opacity, so the tokens behind
    // them do not matter. Under hover the whole tinted value is compared, opacity included.
    EXPECT_EQ(quiet.fill.opacity, 0);
    EXPECT_EQ(quiet.frame.opacity, 0);
    const ButtonColors quietHover = buttonColors(OrvaneButtonRole::quiet, true);
    EXPECT_EQ(quietHover.fill, TintedToken{ColorToken::bgPanelRaised});
    EXPECT_EQ(quietHover.frame, TintedToken{ColorToken::borderDim});

    EXPECT_EQ(buttonColors(OrvaneButtonRole::secondary, true).fill.token, ColorToken::bgHeader);
    EXPECT_EQ(buttonColors(OrvaneButtonRole::secondary, true).frame.token, ColorToken::borderBronze);
    EXPECT_EQ(buttonColors(OrvaneButtonRole::primary, false).label, ColorToken::textOnAccent);
    EXPECT_EQ(buttonColors(OrvaneButtonRole::destructive, false).frame.token, ColorToken::accentWine);
}

TEST(KitAppearanceTest, PressWinsOverHoverLift) {
    // The first argument is the press and the second the hover. With both set the result is 1, not
    // the hover's -1 and not their sum of 0.
    EXPECT_EQ(buttonVerticalOffset(true, true), 1);
    EXPECT_EQ(buttonVerticalOffset(false, true), -1);
    EXPECT_EQ(buttonVerticalOffset(false, false), 0);
    EXPECT_EQ(buttonMetrics(true).minimumHeight, 26);
    EXPECT_EQ(buttonMetrics(false).minimumHeight, 32);
}

TEST(KitAppearanceTest, PanelRulesPickTheFirstMatchingRow) {
    struct Case {
        PanelSurfaceState state;
        ColorToken fill;
        ColorToken border;
        double width;
        double lift;
    };
    // The state lists role, selected, interactive and hovered in that order. Selection beats both
    // role and hover for colour: the selected header takes bgSelection and a 1.5 amber border
    // instead of bgHeader and bronze. The lift of -1 still applies there, because it depends on
    // interactive and hovered together.
    const Case cases[] = {
        {{OrvaneSurfaceRole::standard, false, false, false}, ColorToken::bgPanel, ColorToken::borderDim, 1, 0},
        {{OrvaneSurfaceRole::standard, false, true, true}, ColorToken::bgPanelRaised, ColorToken::borderBronze, 1, -1},
        // Hover on a non-interactive plate changes nothing.
        {{OrvaneSurfaceRole::header, false, false, true}, ColorToken::bgHeader, ColorToken::borderDim, 1, 0},
        {{OrvaneSurfaceRole::header, true, true, true}, ColorToken::bgSelection, ColorToken::accentAmber, 1.5, -1},
        {{OrvaneSurfaceRole::raised, false, true, false}, ColorToken::bgPanelRaised, ColorToken::borderDim, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(panelFill(c.state), c.fill);
        EXPECT_EQ(panelBorder(c.state).color, c.border);
        EXPECT_EQ(panelBorder(c.state).width, c.width);
        EXPECT_EQ(panelLift(c.state), c.lift);
    }
    EXPECT_EQ(panelKeylineOpacity({OrvaneSurfaceRole::standard, true, false, false}), 0.72);
}

TEST(KitAppearanceTest, ProgressFractionIsClamped) {
    const double inf = std::numeric_limits<double>::infinity();
    // Finite values are clamped to the range 0 to 1, so 1.7 gives 1. Values that are not finite
    // give 0, which means positive infinity reads as no progress and not as a full bar. A plain
    // min and max clamp would return 1 for it.
    const std::pair<double, double> cases[] = {
        {0.5, 0.5}, {1.7, 1}, {-0.2, 0}, {0, 0}, {1, 1}, {std::nan(""), 0}, {inf, 0}, {-inf, 0},
    };
    for (const auto& [value, fraction] : cases) {
        EXPECT_EQ(clampedProgressFraction(value), fraction) << value;
    }
    EXPECT_EQ(progressToneColor(OrvaneProgressTone::neutral), ColorToken::borderBronze);
}

// Samples from each badge table. The accessible name joins a category and the displayed title, so
// publicData is read as "Source: Public" and not by its enumerator.
TEST(KitAppearanceTest, BadgeTablesAndAccessibleNames) {
    EXPECT_EQ(sourceBadgeStyle(FactSource::synced).tint, ColorToken::accentMoss);
    EXPECT_EQ(sourceBadgeAccessibleName(FactSource::publicData), "Source: Public");
    EXPECT_EQ(freshnessBadgeAccessibleName(FreshnessState::stale), "Freshness: Stale");
    EXPECT_EQ(freshnessBadgeStyle(FreshnessState::failed).tint, ColorToken::accentWine);
    EXPECT_EQ(stateBadgeStyle(OrvaneState::paused).tint, ColorToken::borderBronze);
    EXPECT_EQ(progressConfidenceBadgeStyle(ProgressConfidenceState::drifting).title, "Drifting");
}

TEST(KitAppearanceTest, ArtworkMetricsKeepTheirFloors) {
    // Radius is 6% of the size and offset 4%, each at least 1. At size 20 the radius is 1.2, but
    // the offset of 0.8 is raised to 1; at size 10 both are raised.
    const std::tuple<double, double, double> shadows[] = {{70, 4.2, 2.8}, {34, 2.04, 1.36}, {20, 1.2, 1}, {10, 1, 1}};
    for (const auto& [size, radius, offset] : shadows) {
        EXPECT_NEAR(brandMarkShadow(size).radius, radius, 1e-9) << size;
        EXPECT_NEAR(brandMarkShadow(size).offsetY, offset, 1e-9) << size;
    }
    EXPECT_EQ(materialTextureOpacity(0.5), 0.2);
    EXPECT_EQ(materialTextureOpacity(-1), 0);
    // The cut is 18% of the size with a floor of 4: size 20 would give 3.6 and is raised, while
    // size 100 gives 18.
    EXPECT_EQ(missingIconCornerCut(20), 4);
    EXPECT_NEAR(missingIconCornerCut(100), 18, 1e-9);
}

// The separator appears when both parts have text. An empty string counts as absent, just like
// nullopt, so no stray dot is left at the start.
TEST(KitAppearanceTest, AttributionJoinsWhatIsPresent) {
    EXPECT_EQ(attributionDescription("Wiki", "https://x.test/a"), "Wiki · https://x.test/a");
    EXPECT_EQ(attributionDescription("", "https://x.test/a"), "https://x.test/a");
    EXPECT_EQ(attributionDescription("Wiki", std::nullopt), "Wiki");
    EXPECT_EQ(attributionDescription(std::nullopt, std::nullopt), "");
}

}  // namespace
}  // namespace orvane
