/*
 * Feeds fixed sample attempts to the trend charts and the split comparison panel and saves every
 * case as a dark and a light PNG. The gallery functions make the data, and renderAttemptTrends
 * wraps each panel in a builder that saveAttemptSheet calls once per scheme, because a widget dies
 * with the sheet that shows it. No clock or random value goes into the data, so the pictures can
 * be compared from run to run.
 */
#include "AttemptTrendsGallery.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>
#include <functional>

#include "screens/attempts/AttemptSplitComparePanel.h"
#include "screens/attempts/AttemptTrendCharts.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// Takes its scheme from OrvaneTheme::isDark(this), so applyScheme has to be called on the sheet
// before it is painted.
class AttemptGallerySheet : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
    }
};

// Builds twenty attempts whose waves rise unevenly, with series of different lengths. The summary
// sentence is fixed text and isn't worked out from the waves: its best, wave 52 in attempt 17, is
// waves[16], so a change to the array needs a matching change to the sentence.
AttemptTrendData galleryTrend() {
    AttemptTrendData data;
    data.summarySentence = "Best: wave 52 (attempt 17). Median up 3.5 waves over your last 10 attempts.";
    const int waves[] = {18, 22, 25, 21, 30, 28, 34, 31, 37, 40, 36, 44, 41, 47, 45, 49, 52, 48, 50, 51};
    std::vector<std::int64_t> window;
    for (int i = 0; i < 20; ++i) {
        window.push_back(waves[i]);
        // Copies up to the last five waves, so that sorting for the median leaves the order in
        // window intact. Attempt 2 has 18 and 22 and gets 20; attempt 5 has 18, 22, 25, 21 and 30,
        // sorted 18, 21, 22, 25, 30, and gets 22. The min keeps the start of the range inside the
        // vector for the first four attempts.
        std::vector<std::int64_t> last(window.end() - std::min<std::ptrdiff_t>(5, std::ssize(window)), window.end());
        std::sort(last.begin(), last.end());
        const double median = last.size() % 2 ? static_cast<double>(last[last.size() / 2])
                                              : (last[last.size() / 2 - 1] + last[last.size() / 2]) * 0.5;
        const std::string id = "a" + std::to_string(i + 1);
        data.waves.push_back({id, i + 1, waves[i], median});
        // Leaves out attempts 2, 5, 8 and so on up to 20, so these two series have 13 points with
        // gaps in their attempt numbers, while the waves have all 20.
        if (i % 3 != 1) {
            data.supplyEfficiency.push_back({id, i + 1, 1.4 - i * 0.04 + (i % 4) * 0.05});
            data.prayerAccuracy.push_back({id, i + 1, 0.62 + i * 0.015 - (i % 3) * 0.04});
        }
        // The suffix keeps ids unique when one attempt adds several splits. Later splits need a
        // wave past the limit: attempt 5 ended on wave 30 and gets just the first, attempt 7 on
        // wave 34 also gets the second, and attempt 14 on wave 47 is the first with all three.
        data.splits.push_back({id + "-15", i + 1, "Waves 1–15", 330.0 - i * 3.5 + (i % 3) * 8});
        if (waves[i] > 30) {
            data.splits.push_back({id + "-30", i + 1, "Waves 16–30", 520.0 - i * 4 + (i % 4) * 9});
        }
        if (waves[i] > 45) {
            data.splits.push_back({id + "-45", i + 1, "Waves 31–45", 610.0 - i * 2});
        }
    }
    data.deathWaves = {{"1-15", "Waves 1–15", 1, 15, 2},
                       {"16-30", "Waves 16–30", 16, 30, 5},
                       {"31-45", "Waves 31–45", 31, 45, 7},
                       {"46-60", "Waves 46–60", 46, 60, 4}};
    data.prayerByStyle = {{"magic", "Magic", 131, 150}, {"ranged", "Ranged", 118, 140}, {"melee", "Melee", 40, 42}};
    return data;
}

// The start is a fixed base plus whole days and the same 754 minutes (12 hours 34), so the two
// attempts compared, at 12 and 19 days, lie exactly a week apart.
CombatAttempt galleryAttempt(std::string id, int days) {
    CombatAttempt attempt;
    attempt.id = std::move(id);
    attempt.encounterSlug = "inferno";
    attempt.startedAt =
        Instant(std::chrono::seconds(1'736'121'600) + std::chrono::hours(24 * days) + std::chrono::minutes(754));
    attempt.deepestWave = 52;
    return attempt;
}

// Without rows the two attempts and the personal best are still set, so the empty picture shows a
// comparison that has attempts but no splits. The rows cover a second time that is lower by 3.2,
// one higher by 3.2, one just 0.03 apart, and a last row with no first time.
AttemptSplitCompareResult galleryComparison(bool withRows) {
    AttemptSplitCompareResult result;
    result.encounterSlug = "inferno";
    result.bestAttempt = galleryAttempt("a17", 12);
    result.latestAttempt = galleryAttempt("a20", 19);
    result.personalBestWave = 52;
    if (withRows) {
        result.rows = {{"Waves 1–15", 271.4, 268.2},
                       {"Waves 16–30", 452.0, 455.2},
                       {"Waves 31–45", 575.9, 574.4},
                       {"Waves 46–60", 388.5, 388.53},
                       {"Zuk", std::nullopt, 301.0}};
    }
    return result;
}

// The builder must return a new widget on every call, since the sheet's layout takes it over and
// the sheet is destroyed at the end of each round.
void saveAttemptSheet(const QDir& out, const QString& name, int width, const std::function<QWidget*(QWidget*)>& build) {
    for (const bool dark : {true, false}) {
        AttemptGallerySheet sheet;
        OrvaneTheme::applyScheme(&sheet, dark);
        auto* column = new QVBoxLayout(&sheet);
        column->setContentsMargins(16, 16, 16, 16);
        column->addWidget(build(&sheet));
        // The stretch takes up spare height, so the panel stays at the top at its own height.
        column->addStretch(1);
        sheet.resize(width, sheet.sizeHint().height());
        sheet.show();
        (void)QTest::qWaitForWindowExposed(&sheet);
        QApplication::processEvents();
        // The height is read again once the sheet has been laid out at its real width, because the
        // hint taken before showing can be out of date by then.
        sheet.resize(width, sheet.sizeHint().height());
        QApplication::processEvents();
        const QString file = out.filePath(name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png")));
        sheet.grab().save(file);
        std::printf("%s\n", qPrintable(file));
    }
}

}  // namespace

void renderAttemptTrends(const QDir& out) {
    // The comparison builders hold this by reference, which works because saveAttemptSheet runs
    // them before it returns.
    const AttemptTrendSummary summary{20, 40.5, 52, 0, "20 attempts: median wave 40.5, best wave 52; 0 completions."};
    saveAttemptSheet(out, QStringLiteral("attempt-trend-charts"), 1000,
                     [](QWidget* parent) { return new AttemptTrendCharts(galleryTrend(), 52, true, parent); });
    saveAttemptSheet(out, QStringLiteral("attempt-trend-charts-narrow"), 520, [](QWidget* parent) {
        return new AttemptTrendCharts(galleryTrend(), std::nullopt, false, parent);
    });
    saveAttemptSheet(out, QStringLiteral("attempt-trend-charts-empty"), 1000, [](QWidget* parent) {
        return new AttemptTrendCharts(AttemptTrendData::empty(), std::nullopt, false, parent);
    });
    saveAttemptSheet(out, QStringLiteral("attempt-split-compare"), 640, [&](QWidget* parent) {
        return new AttemptSplitComparePanel(galleryComparison(true), "The Inferno", summary, "Iron Orvane", parent);
    });
    saveAttemptSheet(out, QStringLiteral("attempt-split-compare-empty"), 640, [&](QWidget* parent) {
        return new AttemptSplitComparePanel(galleryComparison(false), "The Inferno", summary, std::nullopt, parent);
    });
}

}  // namespace orvane
