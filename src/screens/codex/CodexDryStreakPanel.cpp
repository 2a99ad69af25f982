/*
 * Lays out the comparison once, in the constructor, and does not follow later changes, so new
 * insights need a new panel. Without insights it holds one line of text and stops there. Otherwise
 * it fills one panel with a block per insight, in the order given, and a closing footnote.
 */
#include "screens/codex/CodexDryStreakPanel.h"

#include <QBoxLayout>

#include "features/codex/CodexInsightText.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"

namespace orvane {

CodexDryStreakPanel::CodexDryStreakPanel(const std::vector<DryStreakInsight>& insights, bool hasKillCount,
                                         QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("codex-dry-streak"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (insights.empty()) {
        // The kill count flag matters only here, where it selects the wording of the empty text;
        // with insights present it is not read.
        auto* text = new PlainLabel(toQString(CodexInsightText::emptyText(hasKillCount)), TextStyle::secondary,
                                    ColorToken::textSecondary, this);
        text->setWordWrap(true);
        outer->addWidget(text);
        return;
    }
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    auto* column = panel->contentLayout();
    column->setSpacing(12);
    column->addWidget(new PlainLabel(QString::fromUtf8(CodexInsightText::dryTitle), TextStyle::sectionTitle,
                                     ColorToken::textPrimary));
    for (std::size_t i = 0; i < insights.size(); ++i) {
        const auto& insight = insights[i];
        // The divider goes before each block but the first, so three insights get two dividers and
        // none touches the title or the footnote.
        if (i > 0) {
            column->addWidget(new TodayDivider(panel));
        }
        auto* block = new QWidget(panel);
        block->setObjectName(QStringLiteral("codex-dry-streak-block"));
        auto* lines = new QVBoxLayout(block);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(4);
        lines->addWidget(new PlainLabel(toQString(insight.itemName), TextStyle::bodyEmphasis, ColorToken::textPrimary));
        lines->addWidget(new PlainLabel(toQString(CodexInsightText::expectedLine(insight)),
                                        OrvaneTheme::tabularFiguresFont(TextStyle::secondary),
                                        ColorToken::textSecondary));
        // This line is optional: an insight that returns no text for it gets a shorter block, with
        // no gap left in its place.
        if (const auto overRate = insight.overRateLine()) {
            lines->addWidget(new PlainLabel(toQString(*overRate), TextStyle::body, ColorToken::accentClay));
        }
        auto* dry = new PlainLabel(toQString(insight.dryPlayerLine()), TextStyle::caption, ColorToken::textSecondary);
        dry->setWordWrap(true);
        lines->addWidget(dry);
        column->addWidget(block);
    }
    // Added after the loop, so it appears once below the last block and speaks for the whole
    // panel.
    auto* footnote = new PlainLabel(QString::fromUtf8(CodexInsightText::dryFootnote), TextStyle::caption,
                                    ColorToken::textSecondary, panel);
    footnote->setWordWrap(true);
    column->addWidget(footnote);
    outer->addWidget(panel);
}

}  // namespace orvane
