/*
 * Builds three dropdowns from the options of AttemptFilters and keeps them in step with its state.
 * A choice arrives as an index, is looked up in the option list the menu was built from and is
 * written to the filter state. Changes of that state come back through observers to
 * showSelections, which sets the menus again. The panel holds the filters by reference, so they
 * must outlive it.
 */
#include "screens/attempts/AttemptFiltersPanel.h"

#include <QVBoxLayout>

#include "features/attempts/AttemptFilters.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// Keeps the order of `options`, so menu row i stands for options[i]. The selection handlers rely
// on this to turn an index back into a value; sorting or skipping here would select the wrong
// option.
template <typename Option, typename Label>
QStringList attemptMenuLabels(const std::vector<Option>& options, Label label) {
    QStringList labels;
    for (const auto& option : options) {
        labels.push_back(toQString(label(option)));
    }
    return labels;
}

}  // namespace

AttemptFiltersPanel::AttemptFiltersPanel(AttemptFilters& filters, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent), filters_(filters) {
    auto* layout = contentLayout();
    layout->setSpacing(12);
    layout->addWidget(new OrvaneSectionHeader(tr("Filters"), tr("One encounter series at a time keeps trends honest"),
                                              QString(), this));

    // Read once: the menu and its handler share this one list, so a later change in the available
    // encounters does not reach this panel.
    const auto encounters = filters_.encounterOptions();
    encounter_ = new OrvaneDropdown(
        tr("Encounter"),
        attemptMenuLabels(encounters, [this](const auto& slug) { return filters_.encounterOptionLabel(slug); }),
        QString(), 190, 72, this);
    const auto outcomes = AttemptFilters::outcomeOptions();
    outcome_ = new OrvaneDropdown(tr("Outcome"), attemptMenuLabels(outcomes, &AttemptFilters::outcomeOptionLabel),
                                  QString(), 170, 64, this);
    const auto ranges = AttemptFilters::dateRangeOptions();
    range_ = new OrvaneDropdown(tr("Range"), attemptMenuLabels(ranges, &AttemptFilters::dateRangeOptionLabel),
                                QString(), 170, 52, this);

    // One row while the three fit, else stacked at the left: at the narrowest
    // window a row of them is twice as wide as the page.
    auto* menus = new FoldingRow(16, 8, this);
    menus->setObjectName(QStringLiteral("attempt-filters-menus"));
    menus->addWidget(encounter_, 0, Qt::AlignTop);
    menus->addWidget(outcome_, 0, Qt::AlignTop);
    menus->addWidget(range_, 0, Qt::AlignTop);
    menus->addStretch(1);
    layout->addWidget(menus);

    // The list is captured by copy because the handler runs long after the constructor's local is
    // gone. Index 2 writes encounters.at(2); an index outside the list, -1 included, makes at()
    // throw.
    connect(encounter_, &OrvaneDropdown::selectionChanged, this, [this, encounters](int index, const QString&) {
        filters_.selectedEncounterSlug.setIfChanged(encounters.at(static_cast<std::size_t>(index)));
    });
    connect(outcome_, &OrvaneDropdown::selectionChanged, this, [this, outcomes](int index, const QString&) {
        filters_.selectedOutcome.setIfChanged(outcomes.at(static_cast<std::size_t>(index)));
    });
    connect(range_, &OrvaneDropdown::selectionChanged, this, [this, ranges](int index, const QString&) {
        filters_.selectedDateRange.setIfChanged(ranges.at(static_cast<std::size_t>(index)));
    });
    // The state may also change from elsewhere (a fresh tool, a test).
    encounterChanged_ = filters_.selectedEncounterSlug.observe([this](const auto&) { showSelections(); });
    // Like its neighbours, this observer refreshes the three menus together, not just the one
    // whose value changed.
    outcomeChanged_ = filters_.selectedOutcome.observe([this](const auto&) { showSelections(); });
    rangeChanged_ = filters_.selectedDateRange.observe([this](const auto&) { showSelections(); });
    // Fills the menus from the state as it stands, so they are right before any filter changes.
    showSelections();
}

// Selects by text, not by index. The labels must therefore come from the same functions that
// filled the menus in the constructor, or the text would match no entry.
void AttemptFiltersPanel::showSelections() {
    encounter_->setSelection(toQString(filters_.encounterOptionLabel(filters_.selectedEncounterSlug())));
    outcome_->setSelection(toQString(AttemptFilters::outcomeOptionLabel(filters_.selectedOutcome())));
    range_->setSelection(toQString(AttemptFilters::dateRangeOptionLabel(filters_.selectedDateRange())));
}

}  // namespace orvane
