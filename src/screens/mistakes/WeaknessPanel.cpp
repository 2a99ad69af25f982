/*
 * Builds the weakness list once from a profile, in two parts that may each be missing. Ranked
 * weaknesses become rows with a practice button, or one explanation if there are none. Kinds that
 * lack samples follow as fainter lines. A profile with neither part hides the widget before any
 * layout is made.
 */
#include "screens/mistakes/WeaknessPanel.h"

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

#include "features/mistakes/MistakePanelTexts.h"
#include "screens/mistakes/WeaknessRowView.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"

namespace orvane {

WeaknessPanel::WeaknessPanel(const WeaknessProfile& profile, const std::set<std::string>& availableDrillSlugs,
                             PracticeAction onPractice, QWidget* parent)
    : QWidget(parent) {
    const bool hasRanked = !profile.ranked.empty();
    if (!hasRanked && profile.insufficientSample.empty()) {
        // Hiding it explicitly keeps it hidden when the parent is shown.
        setVisible(false);
        return;
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    panel->setObjectName(QStringLiteral("weakness-panel"));
    outer->addWidget(panel);
    QVBoxLayout* stack = panel->contentLayout();
    stack->setSpacing(12);
    stack->addWidget(new OrvaneSectionHeader(
        QStringLiteral("What you're failing on"),
        toQString(hasRanked ? MistakePanelTexts::rankedDetail : MistakePanelTexts::gatheringDetail), {}, panel));

    if (hasRanked) {
        // Rows keep the profile's order. Each one gets its own copy of the action, together with
        // the answer to whether its drill can be opened.
        for (const auto& row : profile.ranked) {
            stack->addWidget(
                new WeaknessRowView(row, MistakePanelTexts::canPractice(row, availableDrillSlugs), onPractice, panel));
        }
    } else {
        auto* explanation = new PlainLabel(toQString(MistakePanelTexts::noRankedRows), TextStyle::secondary,
                                           ColorToken::textSecondary, panel);
        explanation->setObjectName(QStringLiteral("weakness-no-ranked-rows"));
        explanation->setWordWrap(true);
        stack->addWidget(explanation);
    }

    // Returning here avoids a "Still gathering" heading with nothing under it. At this point there
    // was at least one ranked row, as the constructor has already left for a wholly empty profile.
    if (profile.insufficientSample.empty()) {
        return;
    }
    // Divides two lists, so it is left out when the explanation stands in for the ranked rows.
    if (hasRanked) {
        stack->addWidget(new TodayDivider(panel));
    }
    stack->addWidget(
        new PlainLabel(QStringLiteral("Still gathering"), TextStyle::caption, ColorToken::textSecondary, panel));
    for (const auto& sample : profile.insufficientSample) {
        auto* line = new PlainLabel(toQString(MistakePanelTexts::sampleLine(sample)), TextStyle::caption,
                                    ColorToken::textSecondary, panel);
        // A graphics effect belongs to a single widget, which takes ownership of it, so one is
        // made for each line. At 0.85 the line is slightly fainter than the labels above it.
        auto* receding = new QGraphicsOpacityEffect(line);
        receding->setOpacity(0.85);
        line->setGraphicsEffect(receding);
        line->setWordWrap(true);
        line->setObjectName(QStringLiteral("weakness-insufficient-") + toQString(sample.kindID));
        stack->addWidget(line);
    }
}

}  // namespace orvane
