/*
 * Turns the user's setup into live prayer-drain figures. Text fields, checkboxes and the preset
 * picker all write into form_, and refreshDrain then rebuilds the result lines from the form's
 * panel text. Data also arrives from the model: changed presets rebuild the picker, changed item
 * stats reapply the chosen preset, and each show event starts a reload followed by a prefill from
 * the current hiscore snapshot. Changes made to the form by code must be copied to the fields with
 * refreshFields, because the fields report only what the user types.
 */
#include "screens/hiscores/PrayerDrainView.h"

#include <functional>

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

#include "features/hiscores/PrayerDrainChoice.h"
#include "features/hiscores/SkillToolsModel.h"
#include "screens/hiscores/AdaptiveGridLayout.h"
#include "screens/hiscores/SkillToolParts.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

using namespace skill_tool_parts;

namespace {

// Runs detached from the view, which may be destroyed while the reload is awaited. The view
// pointer and the callback are held in the coroutine itself, but the model is only referenced and
// has to outlive it.
Task<void> reloadThenPrefillPrayer(SkillToolsModel& model, QPointer<QObject> view, std::function<void()> finished) {
    auto reload = model.reloadPresets(model.activeProfileID());
    co_await reload;
    // Tested after the await, since finished captures the raw view and must not run once that is
    // gone.
    if (view) {
        finished();
    }
}

// Rows that send no signals go at once, so a lookup by name never meets a
// stale one; the preset picker may be mid-signal and goes later.
void clearPrayerLayout(QLayout* layout, bool deleteNow) {
    // takeAt gives up ownership of the layout item only, so the widget and the item are disposed
    // of separately.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            if (deleteNow) {
                delete widget;
            } else {
                // A widget deleted later still exists as a child until the event loop gets to it.
                // Hiding it keeps it off the screen, and clearing its name and those of its
                // descendants lets the replacement be found under the same names.
                widget->hide();
                widget->setObjectName(QString());
                for (QObject* child : widget->findChildren<QObject*>()) {
                    child->setObjectName(QString());
                }
                widget->deleteLater();
            }
        }
        delete item;
    }
}

}  // namespace

// The widgets come first: the refresh methods use presetHost_, the four fields and drainLines_
// without null checks, so observers are attached and the first refreshes run only after these
// exist.
PrayerDrainView::PrayerDrainView(SkillToolsModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("tools.prayerDrain"));
    QWidget* page = scrollingColumn(this, 16);
    // The cast relies on scrollingColumn giving the page a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(page->layout());
    column->addWidget(makeHeader(page));
    column->addWidget(makeSetupPanel(page));

    auto* drain = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, page);
    drain->contentLayout()->setSpacing(8);
    drain->contentLayout()->addWidget(
        new OrvaneSectionHeader(QStringLiteral("Drain"), QStringLiteral("Live"), {}, drain));
    // The result lines have a container of their own, so refreshDrain can empty it without
    // removing the section header above.
    drainLines_ = new QWidget(drain);
    auto* lines = new QVBoxLayout(drainLines_);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    drain->contentLayout()->addWidget(drainLines_);
    column->addWidget(drain);
    column->addStretch(1);

    // The callbacks hold a guarded pointer instead of this, so a notification that comes after the
    // view is destroyed does nothing.
    QPointer<PrayerDrainView> guard(this);
    presetsChanged_ = model_.presets().observe([guard](const auto&) {
        if (guard) {
            guard->refreshPresetRow();
        }
    });
    // The item stats may arrive after a preset was chosen: its bonus is
    // summed again from them.
    itemStatsChanged_ = model_.itemStats().observe([guard](const auto& stats) {
        // With an empty preset id the stats have nothing to be applied to, and the bonus the user
        // typed stays as it is.
        if (guard && !guard->form_.selectedPresetID.empty()) {
            guard->form_.applyPreset(guard->form_.selectedPresetID, guard->model_.presets().get(), stats);
            guard->refreshFields();
            guard->refreshDrain();
        }
    });
    refreshPresetRow();
    refreshDrain();
}

QWidget* PrayerDrainView::makeHeader(QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* box = new QVBoxLayout(header);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(6);
    box->addWidget(
        new PlainLabel(QStringLiteral("Prayer drain"), TextStyle::screenTitle, ColorToken::textPrimary, header));
    box->addWidget(wrappedText(QStringLiteral("Drain rate from wiki Prayer#Drain mechanics. Resistance = 2\u00d7prayer "
                                              "bonus + 60 (same constants as practice drills)."),
                               TextStyle::secondary, ColorToken::textSecondary, header));
    auto* provenance = new QWidget(header);
    provenance->setObjectName(QStringLiteral("tools.prayerDrain.provenance"));
    auto* row = new QHBoxLayout(provenance);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new PlainLabel(QStringLiteral("Source: OSRS Wiki Prayer table"), TextStyle::caption,
                                  ColorToken::textSecondary, provenance));
    row->addWidget(new OrvaneBadge(QStringLiteral("observation-pending"), ColorToken::accentAmber, {}, provenance));
    row->addStretch(1);
    box->addWidget(provenance);
    return header;
}

// Builds the inputs from the form's starting values. The preset host is left empty here and is
// filled by refreshPresetRow, which can replace its content later without disturbing the rest of
// the panel.
QWidget* PrayerDrainView::makeSetupPanel(QWidget* parent) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent);
    QVBoxLayout* box = panel->contentLayout();
    box->setSpacing(12);
    box->addWidget(new OrvaneSectionHeader(QStringLiteral("Setup"), QStringLiteral("Multiselect"), {}, panel));

    presetHost_ = new QWidget(panel);
    auto* presetBox = new QVBoxLayout(presetHost_);
    presetBox->setContentsMargins(0, 0, 0, 0);
    box->addWidget(presetHost_);

    // Side by side while the four fit, stacked at the left in a narrow window.
    auto* fields = new FoldingRow(12, 8, panel);
    fields->setObjectName(QStringLiteral("tools.prayerDrain.fields"));
    // Ties one text field to one string member of the form. The member pointer is captured by
    // value in the inner handler, which goes on running long after this lambda and its arguments
    // are gone.
    const auto addField = [&](const QString& label, const std::string& text, QLineEdit** field, const char* name,
                              std::string PrayerDrainForm::*target) {
        fields->addWidget(labelledField(label, toQString(text), 100, field, fields));
        (*field)->setObjectName(QString::fromLatin1(name));
        // textEdited reports typing but not setText, so refreshFields can write the fields without
        // the handler storing the text again and recalculating once per field.
        connect(*field, &QLineEdit::textEdited, this, [this, target](const QString& typed) {
            form_.*target = typed.toStdString();
            refreshDrain();
        });
    };
    addField(QStringLiteral("Prayer bonus"), form_.prayerBonusText, &bonusField_, "tools.prayerDrain.prayerBonus",
             &PrayerDrainForm::prayerBonusText);
    addField(QStringLiteral("Prayer points"), form_.prayerPointsText, &pointsField_, "tools.prayerDrain.prayerPoints",
             &PrayerDrainForm::prayerPointsText);
    addField(QStringLiteral("Prayer level"), form_.prayerLevelText, &levelField_, "tools.prayerDrain.prayerLevel",
             &PrayerDrainForm::prayerLevelText);
    addField(QStringLiteral("Duration (min)"), form_.durationMinutesText, &durationField_,
             "tools.prayerDrain.durationMinutes", &PrayerDrainForm::durationMinutesText);
    fields->addStretch(1);
    box->addWidget(fields);

    auto* titles = new QWidget(panel);
    auto* titleBox = new QVBoxLayout(titles);
    titleBox->setContentsMargins(0, 0, 0, 0);
    titleBox->setSpacing(4);
    titleBox->addWidget(
        new PlainLabel(QStringLiteral("Active prayers"), TextStyle::sectionTitle, ColorToken::textPrimary, titles));
    titleBox->addWidget(wrappedText(
        QStringLiteral("Conflicting prayers do not stack in-game; this calculator sums whatever you select."),
        TextStyle::caption, ColorToken::textSecondary, titles));
    box->addWidget(titles);

    auto* grid = new QWidget(panel);
    auto* gridLayout = new AdaptiveGridLayout(160, 8, grid);
    for (const auto& prayer : PrayerDrainChoice::catalog()) {
        auto* check = new QCheckBox(toQString(PrayerDrainForm::checkboxLabel(prayer)), grid);
        check->setObjectName(QStringLiteral("tools.prayerDrain.prayer.") + toQString(prayer.id));
        check->setFont(OrvaneTheme::font(TextStyle::caption));
        // Set before the signal is connected. At this point drainLines_ is still null, so a toggle
        // that reached refreshDrain would dereference it.
        check->setChecked(form_.selectedPrayerIDs.contains(prayer.id));
        // The handler keeps its own copy of the id, as the loop variable does not outlive the
        // loop.
        connect(check, &QCheckBox::toggled, this, [this, id = prayer.id](bool on) {
            if (on) {
                form_.selectedPrayerIDs.insert(id);
            } else {
                form_.selectedPrayerIDs.erase(id);
            }
            refreshDrain();
        });
        gridLayout->addWidget(check);
    }
    box->addWidget(grid);
    return panel;
}

// Replaces the whole row, either with a note when there are no presets or with a new picker
// showing the form's current selection. It leaves the form unchanged, so a rebuild alone does not
// alter the drain figures.
void PrayerDrainView::refreshPresetRow() {
    clearPrayerLayout(presetHost_->layout(), false);
    const auto& presets = model_.presets().get();
    if (presets.empty()) {
        auto* none = wrappedText(QStringLiteral("No DPS loadout presets \u2014 enter prayer bonus manually."),
                                 TextStyle::caption, ColorToken::textSecondary, presetHost_);
        none->setObjectName(QStringLiteral("tools.prayerDrain.noPresets"));
        presetHost_->layout()->addWidget(none);
        return;
    }
    // Labels are made from this list in the same order, so a position in the picker is also a
    // position in ids.
    const std::vector<std::string> ids = PrayerDrainForm::presetOptions(presets);
    QStringList labels;
    for (const auto& id : ids) {
        labels.append(toQString(PrayerDrainForm::presetOptionLabel(id, presets)));
    }
    auto* picker = new OrvaneDropdown(QStringLiteral("Loadout preset"), labels,
                                      toQString(PrayerDrainForm::presetOptionLabel(form_.selectedPresetID, presets)),
                                      260, 110, presetHost_);
    picker->setObjectName(QStringLiteral("tools.prayerDrain.preset"));
    // The handler holds a copy of ids. An index is therefore looked up in the list this picker was
    // built from, even if the model's presets have changed since.
    connect(picker, &OrvaneDropdown::selectionChanged, this, [this, ids](int index, const QString&) {
        if (index >= 0 && static_cast<std::size_t>(index) < ids.size()) {
            presetChosen(ids[static_cast<std::size_t>(index)]);
        }
    });
    auto* row = new QWidget(presetHost_);
    auto* rowBox = new QHBoxLayout(row);
    rowBox->setContentsMargins(0, 0, 0, 0);
    rowBox->addWidget(picker);
    rowBox->addStretch(1);
    presetHost_->layout()->addWidget(row);
}

void PrayerDrainView::presetChosen(const std::string& presetID) {
    // Picking the selected preset again changes nothing, so a bonus typed over the preset's own
    // value is not overwritten.
    if (presetID == form_.selectedPresetID) {
        return;
    }
    form_.selectedPresetID = presetID;
    // "Manual bonus" keeps what the last preset filled in.
    form_.applyPreset(presetID, model_.presets().get(), model_.itemStats().get());
    refreshFields();
    refreshDrain();
}

// Copies the form to the fields, one way. Because setText does not trigger the edit handlers,
// callers have to call refreshDrain themselves when the figures should follow.
void PrayerDrainView::refreshFields() {
    bonusField_->setText(toQString(form_.prayerBonusText));
    pointsField_->setText(toQString(form_.prayerPointsText));
    levelField_->setText(toQString(form_.prayerLevelText));
    durationField_->setText(toQString(form_.durationMinutesText));
}

// Rebuilds every line instead of updating labels, because which lines appear depends on the form.
// The old lines are deleted at once, so during the rebuild each object name belongs to one line at
// most.
void PrayerDrainView::refreshDrain() {
    QLayout* lines = drainLines_->layout();
    clearPrayerLayout(lines, true);
    const PrayerDrainPanelText text = form_.panelText();
    lines->addWidget(resultRow(QStringLiteral("Drain effect total"), toQString(text.totalDrainEffect),
                               QStringLiteral("tools.prayerDrain.total"), drainLines_));
    lines->addWidget(resultRow(QStringLiteral("Resistance"), toQString(text.resistance),
                               QStringLiteral("tools.prayerDrain.resistance"), drainLines_));
    // Both values are dereferenced below, so both must be present; if either is missing, a single
    // no-drain line takes the place of the pair.
    if (text.secondsPerPoint && text.drainPerSecond) {
        lines->addWidget(resultRow(QStringLiteral("Seconds / point"), toQString(*text.secondsPerPoint),
                                   QStringLiteral("tools.prayerDrain.secondsPerPoint"), drainLines_));
        lines->addWidget(resultRow(QStringLiteral("Drain / sec"), toQString(*text.drainPerSecond),
                                   QStringLiteral("tools.prayerDrain.drainPerSec"), drainLines_));
    } else {
        auto* none = new PlainLabel(QString::fromUtf8(PrayerDrainPanelText::noDrainText), TextStyle::secondary,
                                    ColorToken::textSecondary, drainLines_);
        none->setObjectName(QStringLiteral("tools.prayerDrain.noDrain"));
        lines->addWidget(none);
    }
    // Time to empty and doses are each optional in their own right, so either line can be absent
    // without affecting the other.
    if (text.timeToEmpty) {
        lines->addWidget(resultRow(QStringLiteral("Time to empty"), toQString(*text.timeToEmpty),
                                   QStringLiteral("tools.prayerDrain.timeToEmpty"), drainLines_));
    }
    if (text.doses) {
        lines->addWidget(resultRow(QStringLiteral("Prayer potion doses for duration"), toQString(*text.doses),
                                   QStringLiteral("tools.prayerDrain.doses"), drainLines_));
    }
    // Shown now rather than on the next turn of the loop, so the page's height counts them at once.
    for (QWidget* line : drainLines_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        line->show();
    }
}

// Runs on every show event, not just the first, so coming back to the page reloads the presets
// again. The callback captures this unguarded; the guarded pointer passed beside it is what the
// coroutine checks before calling.
void PrayerDrainView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    startDetached(reloadThenPrefillPrayer(model_, QPointer<QObject>(this), [this] { prefillFinished(); }));
}

void PrayerDrainView::prefillFinished() {
    // When the form reports that nothing was filled in, the fields are not rewritten and the
    // figures stay as they are.
    if (form_.prefillFromHiscores(model_.currentSnapshot().get())) {
        refreshFields();
        refreshDrain();
    }
}

}  // namespace orvane
