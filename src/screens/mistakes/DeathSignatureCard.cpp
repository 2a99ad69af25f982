/*
 * Builds the card once from a report and has three outcomes. Without a detail text the widget
 * hides itself and gets no layout. Otherwise it holds a panel with a header and badge, followed by
 * either one sentence saying there is no pattern or the cluster's headline with a note under it.
 */
#include "screens/mistakes/DeathSignatureCard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/mistakes/MistakePanelTexts.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SourceBadge.h"

namespace orvane {
namespace {

PlainLabel* wrappingLabel(const QString& text, TextStyle style, ColorToken color, QWidget* parent) {
    auto* label = new PlainLabel(text, style, color, parent);
    // Wraps to whatever width the panel is given instead of asking for more.
    label->setWordWrap(true);
    return label;
}

}  // namespace

DeathSignatureCard::DeathSignatureCard(const DeathSignatureReport& report, QWidget* parent) : QWidget(parent) {
    const auto detail = MistakePanelTexts::deathSignatureDetail(report);
    if (!detail) {
        // An explicit hide also holds when the parent is shown later, so the empty card does not
        // come back with its screen.
        setVisible(false);
        return;
    }
    auto* outer = new QVBoxLayout(this);
    // The outer widget adds no margins, so the panel fills it edge to edge.
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    panel->setObjectName(QStringLiteral("death-signature-card"));
    outer->addWidget(panel);

    QVBoxLayout* stack = panel->contentLayout();
    stack->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(
        new OrvaneSectionHeader(toQString(MistakePanelTexts::deathSignatureTitle), toQString(*detail), {}, panel), 1,
        Qt::AlignTop);
    header->addWidget(new SourceBadge(FactSource::inferred, panel), 0, Qt::AlignTop);
    stack->addLayout(header);

    // This case must return before the headline below, which reads the cluster. Any other kind
    // that has a detail text must therefore come with a cluster set.
    if (report.kind == DeathSignatureReport::Kind::noPattern) {
        stack->addWidget(wrappingLabel(toQString(MistakePanelTexts::noPatternSentence), TextStyle::secondary,
                                       ColorToken::textSecondary, panel));
        return;
    }
    auto* headline =
        wrappingLabel(toQString(report.cluster->headline()), TextStyle::bodyEmphasis, ColorToken::textPrimary, panel);
    headline->setObjectName(QStringLiteral("death-signature-headline"));
    stack->addWidget(headline);
    stack->addWidget(
        wrappingLabel(toQString(MistakePanelTexts::supplyNote), TextStyle::caption, ColorToken::textSecondary, panel));
}

}  // namespace orvane
