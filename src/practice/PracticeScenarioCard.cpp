/*
 * Builds a button whose look comes from one panel filled with labels and a badge. The texts, tint
 * and names are worked out from the scenario once, in the constructor, so the card doesn't need
 * the definition again. Clicks land on the card because the panel ignores the mouse, and hover
 * goes the other way, from the card's enter and leave events to the panel. The size hints draw on
 * the panel, while the height for a given width comes through the card's layout.
 */
#include "practice/PracticeScenarioCard.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "features/practice/PracticeHubRules.h"
#include "screens/sessions/NoteBodyLabel.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

PracticeScenarioCard::PracticeScenarioCard(const DrillScenarioDefinition& scenario, QWidget* parent)
    : QAbstractButton(parent),
      slug_(scenario.slug),
      tint_(PracticeHubRules::verificationTint(scenario.verification)),
      panel_(new OrvanePanel(OrvaneSurfaceRole::raised, false, true, this)),
      foeText_(toQString(PracticeHubRules::foeText(scenario))) {
    setObjectName(toQString(PracticeHubRules::cardIdentifier(scenario)));
    setAccessibleName(toQString(PracticeHubRules::cardAccessibleName(scenario)));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // With a layout installed, QWidget answers heightForWidth from it, so the wrapped title and
    // summary count in the grid's height sum.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel_);
    // The card takes the pointer; the panel only lights up.
    panel_->setAttribute(Qt::WA_TransparentForMouseEvents);

    QVBoxLayout* stack = panel_->contentLayout();
    stack->setSpacing(8);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(new PlainLabel(toQString(scenario.category), TextStyle::caption, ColorToken::accentAmber, panel_));
    top->addStretch(1);
    auto* foe = new PlainLabel(foeText_, TextStyle::caption, ColorToken::textSecondary, panel_);
    foe->setObjectName(QStringLiteral("scenario-foe"));
    top->addWidget(foe);
    stack->addLayout(top);

    auto* title = new PlainLabel(toQString(scenario.title), TextStyle::sectionTitle, ColorToken::textPrimary, panel_);
    title->setWordWrap(true);
    stack->addWidget(title);
    // At most three lines, the last one elided when more follows.
    auto* summary = new NoteBodyLabel(toQString(scenario.summary), 3, panel_);
    summary->setObjectName(QStringLiteral("scenario-summary"));
    summary->setFont(OrvaneTheme::font(TextStyle::caption));
    stack->addWidget(summary);

    auto* badge = new OrvaneBadge(toQString(scenario.verification), tint_, {}, panel_);
    badge->setObjectName(QStringLiteral("scenario-verification"));
    stack->addWidget(badge, 0, Qt::AlignLeft);
    // Takes up the spare height when a taller neighbour stretches the row, so the contents stay at
    // the top.
    stack->addStretch(1);
}

QString PracticeScenarioCard::foeText() const { return foeText_; }

QSize PracticeScenarioCard::sizeHint() const { return panel_->sizeHint(); }

// The width is the fixed card minimum and not the panel's own, so a long text can't raise it.
QSize PracticeScenarioCard::minimumSizeHint() const {
    return {PracticeHubRules::cardMinimumWidth, panel_->minimumSizeHint().height()};
}

void PracticeScenarioCard::paintEvent(QPaintEvent*) {
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(OrvaneTheme::color(ColorToken::accentAmber, OrvaneTheme::isDark(this)), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void PracticeScenarioCard::enterEvent(QEnterEvent* event) {
    // The panel is transparent to the mouse and gets no enter event of its own.
    panel_->setHoverShown(true);
    QAbstractButton::enterEvent(event);
}

void PracticeScenarioCard::leaveEvent(QEvent* event) {
    panel_->setHoverShown(false);
    QAbstractButton::leaveEvent(event);
}

}  // namespace orvane
