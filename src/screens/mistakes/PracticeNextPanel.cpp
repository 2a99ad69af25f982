/*
 * Shows ranked practice recommendations, or an empty state when there is no data. The constructor
 * adds the header, then a panel with one block per recommendation and, below them, the kinds that
 * lack samples. Each block ends in whatever drillButton makes of its target: a launch button, a
 * disabled button or a caption. Launch clicks go through onLaunch_, which the rows share, so it is
 * stored in the panel before any row is built.
 */
#include "screens/mistakes/PracticeNextPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

#include "features/mistakes/MistakePanelTexts.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SourceBadge.h"
#include "ui/TodayDivider.h"

namespace orvane {
namespace {

// Shared by the secondary lines of this panel, so they wrap in a narrow window and look alike.
PlainLabel* practiceCaption(const QString& text, QWidget* parent) {
    auto* label = new PlainLabel(text, TextStyle::caption, ColorToken::textSecondary, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

PracticeNextPanel::PracticeNextPanel(const PracticeNextRecommendations& recommendations, LaunchAction onLaunch,
                                     QWidget* parent)
    : QWidget(parent), onLaunch_(std::move(onLaunch)) {
    setObjectName(QStringLiteral("tools.practice.practiceNext"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(
        new OrvaneSectionHeader(QStringLiteral("Practice next"), toQString(MistakePanelTexts::rankedDetail), {}, this));
    // The header is already in place, so the empty state appears beneath it and no panel is made.
    if (!recommendations.hasData()) {
        EmptyStateContent empty;
        empty.title = QStringLiteral("Nothing to practice yet");
        empty.message = QStringLiteral("Play attempts or drills to see what to practice.");
        empty.systemImage = QStringLiteral("target");
        empty.contentIconSize = 72;
        layout->addWidget(new OrvaneEmptyState(empty, this));
        return;
    }
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::raised, false, false, this);
    panel->setObjectName(QStringLiteral("practice-next-content"));
    QVBoxLayout* content = panel->contentLayout();
    content->setSpacing(12);
    for (std::size_t index = 0; index < recommendations.items.size(); ++index) {
        // The divider goes before each row but the first, so three rows get two dividers and none
        // trails at the end.
        if (index > 0) {
            content->addWidget(new TodayDivider(panel));
        }
        // Ranks count from 1, so the item at index 0 is passed rank 1. The order of the items is
        // taken as it comes; nothing is sorted here.
        content->addWidget(recommendationRow(index + 1, recommendations.items[index], panel));
    }
    // There can be data without a single ranked item. This caption then stands where the rows
    // would be, above the kinds still gathering samples.
    if (recommendations.items.empty()) {
        content->addWidget(practiceCaption(toQString(MistakePanelTexts::noGateClearedYet), panel));
    }
    if (!recommendations.insufficient.empty()) {
        content->addWidget(insufficientLines(recommendations.insufficient, panel));
    }
    layout->addWidget(panel);
}

// Builds one block: a title line with rank, name and badge, then the evidence, an optional
// assumption and the drill control. The parent owns the block, and the block owns its labels.
QWidget* PracticeNextPanel::recommendationRow(std::size_t rank, const PracticeRecommendation& item, QWidget* parent) {
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("practice-next-") + toQString(item.kindID));
    auto* stack = new QVBoxLayout(block);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);

    auto* title = new QHBoxLayout;
    title->setSpacing(8);
    auto* rankLabel =
        new PlainLabel(toQString(MistakePanelTexts::rankLabel(rank)),
                       OrvaneTheme::tabularFiguresFont(TextStyle::bodyEmphasis), ColorToken::accentAmber, block);
    rankLabel->setObjectName(QStringLiteral("practice-next-rank"));
    // Rank and name use different fonts, so they are lined up on their baselines rather than their
    // centres.
    title->addWidget(rankLabel, 0, Qt::AlignBaseline);
    auto* name = new PlainLabel(toQString(item.kindName), TextStyle::bodyEmphasis, ColorToken::textPrimary, block);
    name->setWordWrap(true);
    // The stretch gives the name the spare width, which pushes the badge to the right edge.
    title->addWidget(name, 1, Qt::AlignBaseline);
    title->addSpacing(8);
    title->addWidget(new SourceBadge(MistakePanelTexts::badgeSource(item.grade), block), 0, Qt::AlignVCenter);
    stack->addLayout(title);

    stack->addWidget(practiceCaption(toQString(item.evidence), block));
    // Both conditions are needed: an assumption attached to a row of another grade is not shown,
    // and an inferred row without one gets no empty label.
    if (item.grade == MistakeSourceGrade::inferred && item.inferenceAssumption) {
        auto* assumption = practiceCaption(toQString(*item.inferenceAssumption), block);
        // font() returns a const reference, so the italic is set on a copy. The copy keeps the
        // caption's size and family.
        QFont italic = assumption->font();
        italic.setItalic(true);
        assumption->setFont(italic);
        assumption->setObjectName(QStringLiteral("practice-next-assumption"));
        stack->addWidget(assumption);
    }
    stack->addWidget(drillButton(item, block), 0, Qt::AlignLeft);
    return block;
}

// Returns the control for a target and never null, so the row can add the result without a test.
// Cases that have nothing to offer break out of the switch and end at the caption below it.
QWidget* PracticeNextPanel::drillButton(const PracticeRecommendation& item, QWidget* parent) {
    switch (item.target.kind) {
        case PracticeDrillTarget::Kind::launch:
            // A launch target that carries no scenario is treated like an unavailable one and gets
            // the caption instead of a button.
            if (item.target.scenario) {
                // The click handler needs its own copy, because the item is a reference into the
                // caller's recommendations, which may not outlive the constructor.
                const DrillScenarioDefinition scenario = *item.target.scenario;
                auto* button = new OrvaneButton(toQString(MistakePanelTexts::launchTitle(scenario)),
                                                OrvaneButtonRole::primary, true, parent);
                button->setObjectName(QStringLiteral("practice-next-launch"));
                button->setLeadingSymbol(QStringLiteral("play.fill"));
                button->setAccessibleName(toQString(MistakePanelTexts::launchAccessibleLabel(item.kindName, scenario)));
                // With the panel as the receiver, the connection ends when the panel does, so the
                // captured pointer is not used after that. An empty action makes the click do
                // nothing.
                connect(button, &OrvaneButton::clicked, this, [this, scenario] {
                    if (onLaunch_) {
                        onLaunch_(scenario);
                    }
                });
                return button;
            }
            break;
        case PracticeDrillTarget::Kind::comingSoon: {
            // Never connected: there is nothing to open yet.
            auto* button =
                new OrvaneButton(QStringLiteral("Coming with micro-drills"), OrvaneButtonRole::secondary, true, parent);
            button->setObjectName(QStringLiteral("practice-next-coming-soon"));
            button->setLeadingSymbol(QStringLiteral("hourglass"));
            button->setToolTip(toQString(MistakePanelTexts::comingLaterHelp));
            button->setEnabled(false);
            return button;
        }
        case PracticeDrillTarget::Kind::unavailable:
            break;
    }
    auto* none = practiceCaption(QStringLiteral("No drill mapped yet."), parent);
    none->setObjectName(QStringLiteral("practice-next-unavailable"));
    return none;
}

// Builds the closing section for kinds without enough samples. The caller skips it for an empty
// list, which keeps the divider and the gathering text from standing alone.
QWidget* PracticeNextPanel::insufficientLines(const std::vector<WeaknessInsufficientSample>& samples, QWidget* parent) {
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("practice-next-insufficient"));
    auto* stack = new QVBoxLayout(section);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    // This divider belongs to the section, so it also separates the samples from the caption shown
    // when nothing is ranked.
    stack->addWidget(new TodayDivider(section));
    stack->addWidget(practiceCaption(toQString(MistakePanelTexts::gatheringDetail), section));
    for (const auto& sample : samples) {
        // Tabular figures have equal widths, so the numbers in successive lines keep their columns
        // where the text before them matches.
        auto* line =
            new PlainLabel(toQString(MistakePanelTexts::sampleLine(sample)),
                           OrvaneTheme::tabularFiguresFont(TextStyle::caption), ColorToken::textSecondary, section);
        line->setWordWrap(true);
        stack->addWidget(line);
    }
    return section;
}

}  // namespace orvane
