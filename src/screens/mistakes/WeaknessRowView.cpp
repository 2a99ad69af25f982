/*
 * Lays out a card with the weakness on the left and its practice button on the right. The texts
 * come from the row and from the helpers for badges, evidence and help. Whether the drill can be
 * opened is decided by the caller; this code reflects it in the button and connects the click. The
 * kind id goes into the object names, which keeps the rows of a list distinct.
 */
#include "screens/mistakes/WeaknessRowView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

#include "features/mistakes/MistakePanelTexts.h"
#include "features/mistakes/WeaknessEvidence.h"
#include "screens/mistakes/TrendArrow.h"
#include "ui/OrvaneButton.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SourceBadge.h"

namespace orvane {

WeaknessRowView::WeaknessRowView(const WeaknessRow& row, bool canPractice, PracticeAction onPractice, QWidget* parent)
    : OrvaneCard(OrvaneSurfaceRole::standard, false, false, parent) {
    const QString kind = toQString(row.kindID);
    setObjectName(QStringLiteral("weakness-row-") + kind);
    auto* layout = new QHBoxLayout;
    layout->setSpacing(12);
    contentLayout()->addLayout(layout);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* headline = new QHBoxLayout;
    headline->setSpacing(8);
    auto* name = new PlainLabel(toQString(row.kindName), TextStyle::bodyEmphasis, ColorToken::textPrimary, this);
    name->setObjectName(QStringLiteral("weakness-name-") + kind);
    name->setWordWrap(true);
    // Without a stretch here, the badge and arrow follow the name directly; the stretch added at
    // the end of the line takes the spare width.
    headline->addWidget(name, 0, Qt::AlignVCenter);
    auto* badge = new SourceBadge(MistakePanelTexts::badgeSource(row.primaryGrade), this);
    badge->setObjectName(QStringLiteral("weakness-source-") + kind);
    // Shown through the application's plain tool tips: escaping it here would
    // put "&lt;" on screen.
    if (const auto help = MistakePanelTexts::assumptionHelp(row)) {
        badge->setToolTip(toQString(*help));
        // This reads the assumption without a test, so assumptionHelp must return a value only for
        // a row that has one.
        badge->setAccessibleDescription(toQString(*row.inferenceAssumption));
    }
    headline->addWidget(badge, 0, Qt::AlignVCenter);
    // A row without a trend gets no arrow, which differs from a flat trend.
    if (row.trend) {
        headline->addWidget(new TrendArrow(row.trend->direction, this), 0, Qt::AlignVCenter);
    }
    headline->addStretch(1);
    texts->addLayout(headline);
    auto* evidence = new PlainLabel(toQString(WeaknessEvidence::sentence(row)), TextStyle::secondary,
                                    ColorToken::textSecondary, this);
    evidence->setObjectName(QStringLiteral("weakness-evidence-") + kind);
    evidence->setWordWrap(true);
    texts->addWidget(evidence);
    layout->addLayout(texts, 1);
    layout->addSpacing(8);

    auto* practice = new OrvaneButton(QStringLiteral("Practice this"), OrvaneButtonRole::secondary, true, this);
    practice->setObjectName(QStringLiteral("weakness-practice-") + kind);
    practice->setEnabled(canPractice);
    // The help text is asked for in both states, so it can differ between an enabled and a
    // disabled button.
    practice->setToolTip(toQString(MistakePanelTexts::practiceHelp(row, canPractice)));
    // The slug list is tested as well, because front() on an empty vector is undefined. With
    // several slugs the first one is opened: {"a", "b"} passes "a". The slug is copied into the
    // handler, so the row need not outlive the constructor.
    if (canPractice && !row.targetedDrillSlugs.empty()) {
        connect(practice, &OrvaneButton::clicked, this,
                [slug = row.targetedDrillSlugs.front(), onPractice = std::move(onPractice)] {
                    if (onPractice) {
                        onPractice(slug);
                    }
                });
    }
    layout->addWidget(practice, 0, Qt::AlignTop);
}

}  // namespace orvane
