#include "screens/settings/SettingsDataReviewPanel.h"

#include <QBoxLayout>

#include "features/settings/DataReviewContent.h"
#include "features/settings/SettingsPageModel.h"
#include "screens/settings/SettingsPanelParts.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SourceBadge.h"
#include "ui/TodayDivider.h"

namespace orvane {

using namespace settings_parts;

SettingsDataReviewPanel::SettingsDataReviewPanel(SettingsPageModel& model, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent), model_(model) {
    setObjectName(QStringLiteral("settings-data-review"));
    contentLayout()->setSpacing(0);
    body_ = column(12, this);
    contentLayout()->addWidget(body_);
    connections_.push_back(model_.quarantinedFacts().observe([this](const auto&) { refresh(); }));
    refresh();
}

void SettingsDataReviewPanel::refresh() {
    clear(body_);
    auto* box = boxOf(body_);
    const auto& facts = model_.quarantinedFacts().get();
    box->addWidget(new OrvaneSectionHeader(QStringLiteral("Data review"),
                                           toQString(DataReviewContent::countDetail(facts.size())), {}, body_));
    box->addWidget(note(QString::fromUtf8(DataReviewContent::intro), body_));
    if (facts.empty()) {
        auto* empty =
            new OrvaneEmptyState(EmptyStateContent{.title = QString::fromUtf8(DataReviewContent::emptyTitle),
                                                   .message = QString::fromUtf8(DataReviewContent::emptyMessage),
                                                   .systemImage = QStringLiteral("checkmark.shield")},
                                 body_);
        empty->setObjectName(QStringLiteral("data-review-empty"));
        box->addWidget(empty);
        return;
    }
    for (const FactObservation& observation : facts) {
        box->addWidget(observationRow(observation, body_));
        if (observation.id != facts.back().id) {
            box->addWidget(new TodayDivider(body_));
        }
    }
}

QWidget* SettingsDataReviewPanel::observationRow(const FactObservation& observation, QWidget* parent) {
    auto* made = column(8, parent);
    made->setObjectName(QStringLiteral("data-review-row"));
    auto* titleLine = row(6, made);
    auto* title = label(toQString(DataReviewContent::title(observation)), TextStyle::bodyEmphasis,
                        ColorToken::textPrimary, titleLine);
    title->setObjectName(QStringLiteral("data-review-title"));
    boxOf(titleLine)->addWidget(title);
    boxOf(titleLine)->addStretch(1);
    boxOf(titleLine)->addWidget(new SourceBadge(observation.source, titleLine));
    boxOf(made)->addWidget(titleLine);

    auto* value = note(toQString(DataReviewContent::proposedValue(observation)), made);
    value->setObjectName(QStringLiteral("data-review-value"));
    boxOf(made)->addWidget(value);
    boxOf(made)->addWidget(note(toQString(dates_.abbreviatedDateShortTime(observation.observedAt)), made));

    auto* buttons = row(6, made);
    auto* accept = new OrvaneButton(QStringLiteral("Accept"), OrvaneButtonRole::primary, true, buttons);
    accept->setObjectName(QStringLiteral("data-review-accept"));
    connect(accept, &QAbstractButton::clicked, this,
            [this, observation] { model_.acceptQuarantinedFact(observation); });
    auto* reject = new OrvaneButton(QStringLiteral("Reject"), OrvaneButtonRole::quiet, true, buttons);
    reject->setObjectName(QStringLiteral("data-review-reject"));
    connect(reject, &QAbstractButton::clicked, this,
            [this, observation] { model_.rejectQuarantinedFact(observation); });
    boxOf(buttons)->addWidget(accept);
    boxOf(buttons)->addWidget(reject);
    boxOf(buttons)->addStretch(1);
    boxOf(made)->addWidget(buttons);
    return made;
}

}  // namespace orvane
