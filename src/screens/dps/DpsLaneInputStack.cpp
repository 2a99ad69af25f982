/*
 * Edits one lane's combat setup and equipment on its own copy of the lane state, lane_. A
 * control's handler copies lane_, changes one part and hands it to write(), which drops an
 * unchanged state, and otherwise stores it through setLane() and emits laneEdited. A host pushes a
 * state in through setLane(), which emits only when it had to change the attack style itself.
 * refresh() then brings the controls in line with lane_ and the model. Whether levels are manual
 * or the loadout was edited is marked on the model's calculator, not in the lane.
 */
#include "screens/dps/DpsLaneInputStack.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "features/dps/DpsCalculatorScreenModel.h"
#include "features/dps/DpsSinglePaneLogic.h"
#include "foundation/EnumText.h"
#include "kit/LocalizedFormatter.h"
#include "screens/dps/DpsGearSyncStrip.h"
#include "screens/dps/DpsLayoutReset.h"
#include "screens/dps/DpsLevelsSourceRow.h"
#include "screens/dps/DpsLoadoutPresetsRow.h"
#include "screens/dps/GearSlotPickerControl.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/WrappingRowLayout.h"

namespace orvane {

namespace {

constexpr int kLaneControlWidth = 200;
constexpr int kLaneLabelWidth = 88;

// Lists the values in the order of the EnumText table. Dropdown handlers turn an index back into a
// value through this same list, so options and handlers must both use it.
template <typename E>
std::vector<E> laneEnumCases() {
    std::vector<E> cases;
    for (const auto& [value, raw] : EnumText<E>::values) {
        cases.push_back(value);
    }
    return cases;
}

template <typename E, typename Label>
OrvaneDropdown* laneEnumDropdown(const QString& title, E current, Label label, QWidget* parent) {
    QStringList options;
    for (const E value : laneEnumCases<E>()) {
        options << toQString(label(value));
    }
    return new OrvaneDropdown(title, options, toQString(label(current)), kLaneControlWidth, kLaneLabelWidth, parent);
}

// Accepts a whole number with spaces around it: " 75 " gives 75, while an empty field or "7a"
// gives nothing. "-5" does parse and is left to the caller's clamp.
std::optional<std::int64_t> laneLevelText(const QString& text) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(value) : std::nullopt;
}

}  // namespace

// Without showsPresets neither the gear strip nor the presets row is made, which is why refresh()
// tests strip_. A column count below 1 is raised to 1.
DpsLaneInputStack::DpsLaneInputStack(DpsCalculatorScreenModel& model, bool showsPresets, int equipmentColumnCount,
                                     QWidget* parent)
    : QWidget(parent),
      model_(model),
      columns_(std::max(equipmentColumnCount, 1)),
      styleLayout_(new QVBoxLayout),
      slayer_(new QCheckBox(QStringLiteral("On Slayer task"), this)),
      levelsSource_(new DpsLevelsSourceRow(this)),
      bannerLayout_(new QVBoxLayout),
      grid_(new QGridLayout) {
    setObjectName(QStringLiteral("dps-lane-inputs"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    if (showsPresets) {
        strip_ = new DpsGearSyncStrip(model_, this);
        connect(strip_, &DpsGearSyncStrip::loadRequested, this, [this] {
            // write() returns early when the loaded gear equals the lane, so refresh() is called
            // separately to make the strip read the calculator again in that case too.
            DpsLaneState lane = lane_;
            DpsSinglePaneLogic::loadCurrentGear(lane, model_);
            write(lane);
            refresh();
        });
        layout->addWidget(strip_);
        presetsSlot_ = new QWidget(this);
        presetsSlot_->setObjectName(QStringLiteral("dps-presets-slot"));
        auto* presetsLayout = new QVBoxLayout(presetsSlot_);
        presetsLayout->setContentsMargins(0, 0, 0, 0);
        // This lane's bridge: the row saves from and loads into this stack only.
        presetsRow_ = new DpsLoadoutPresetsRow(
            model_,
            {.read = [this] { return lane_.editorSnapshot(); },
             .write = [this](const DpsLoadoutEditorSnapshot& snapshot) { applyEditorSnapshot(snapshot); }},
            presetsSlot_);
        presetsLayout->addWidget(presetsRow_);
        layout->addWidget(presetsSlot_);
    }

    auto* combat = new QWidget(this);
    combat->setObjectName(QStringLiteral("dps-combat-setup"));
    auto* combatLayout = new QVBoxLayout(combat);
    combatLayout->setContentsMargins(0, 0, 0, 0);
    combatLayout->setSpacing(12);
    combatLayout->addWidget(
        new PlainLabel(QStringLiteral("Combat setup"), TextStyle::sectionTitle, ColorToken::textPrimary, combat));
    styleLayout_->setSpacing(12);
    // Nesting the layout here is what gives it a parent widget. rebuildStyleControls() uses that
    // widget as the parent of its dropdowns, so this has to happen before the first refresh().
    combatLayout->addLayout(styleLayout_);
    slayer_->setObjectName(QStringLiteral("dps-on-slayer-task"));
    slayer_->setFont(OrvaneTheme::font(TextStyle::body));
    connect(slayer_, &QCheckBox::toggled, this, [this](bool on) {
        DpsLaneState lane = lane_;
        lane.onSlayerTask = on;
        write(lane);
    });
    combatLayout->addWidget(slayer_);
    combatLayout->addWidget(levelsSource_);

    // Wraps onto a second line in a lane narrower than the five fields.
    auto* levels = new WrappingRowLayout(12, 8);
    const auto& fields = DpsLaneInputsContent::levelFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QString title = toQString(fields[i].title);
        auto* cell = new QWidget(combat);
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        column->addWidget(new PlainLabel(title, TextStyle::caption, ColorToken::textSecondary, cell));
        auto* field = new QLineEdit(cell);
        field->setObjectName(QStringLiteral("dps-level-") + title.toLower());
        field->setAccessibleName(title);
        field->setFixedWidth(64);
        field->setFont(OrvaneTheme::digitsFont(TextStyle::body));
        // Only a real edit writes, so tabbing through keeps later hiscores updates coming.
        connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) { writeLevel(i, text); });
        // On leaving the field, the text is set again from lane_, so an unreadable or out-of-range
        // entry gives way to the level that is really stored.
        connect(field, &QLineEdit::editingFinished, this, [this] { refreshLevels(); });
        column->addWidget(field);
        auto* chips = new QVBoxLayout;
        chips->setContentsMargins(0, 0, 0, 0);
        column->addLayout(chips);
        column->addStretch(1);
        levels->addWidget(cell);
        // The two lists grow together, so index i means the same level here, in chipLayouts_ and
        // in levelFields(). writeLevel() and refreshLevels() rely on that.
        levelFields_.push_back(field);
        chipLayouts_.push_back(chips);
    }
    combatLayout->addLayout(levels);

    prayer_ = laneEnumDropdown(QStringLiteral("Prayer"), lane_.prayer, DpsLaneInputsContent::prayerLabel, combat);
    prayer_->setObjectName(QStringLiteral("dps-prayer"));
    connect(prayer_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        DpsLaneState lane = lane_;
        lane.prayer = laneEnumCases<DpsPrayerPreset>().at(static_cast<std::size_t>(index));
        write(lane);
    });
    combatLayout->addWidget(prayer_);
    potion_ = laneEnumDropdown(QStringLiteral("Potion"), lane_.potion, DpsLaneInputsContent::potionLabel, combat);
    potion_->setObjectName(QStringLiteral("dps-potion"));
    connect(potion_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        DpsLaneState lane = lane_;
        lane.potion = laneEnumCases<DpsPotionPreset>().at(static_cast<std::size_t>(index));
        write(lane);
    });
    combatLayout->addWidget(potion_);
    layout->addWidget(combat);

    auto* equipment = new QWidget(this);
    equipment->setObjectName(QStringLiteral("dps-equipment"));
    auto* equipmentLayout = new QVBoxLayout(equipment);
    equipmentLayout->setContentsMargins(0, 0, 0, 0);
    equipmentLayout->setSpacing(12);
    equipmentLayout->addWidget(
        new PlainLabel(QStringLiteral("Equipment"), TextStyle::sectionTitle, ColorToken::textPrimary, equipment));
    bannerLayout_->setContentsMargins(0, 0, 0, 0);
    equipmentLayout->addLayout(bannerLayout_);
    grid_->setHorizontalSpacing(16);
    grid_->setVerticalSpacing(12);
    equipmentLayout->addLayout(grid_);
    for (const DpsEquipmentSlot slot : laneEnumCases<DpsEquipmentSlot>()) {
        auto* picker = new GearSlotPickerControl(model_, slot, equipment);
        connect(picker, &GearSlotPickerControl::selectionChosen, this, [this, slot](qint64 itemID) {
            // write() refreshes before the loadout is marked as edited, so the strip would still
            // show the old state; the second refresh() picks up the mark. Choosing the item
            // already worn changes no lane but still sets the mark.
            write(DpsLaneInputsContent::writingSlot(lane_, slot, itemID));
            model_.calculator().markLoadoutEdited();
            refresh();
        });
        pickers_.push_back(picker);
    }
    layOutGrid();
    layout->addWidget(equipment);
    // A plain refresh() and not setLane(), so the blank starting state does not use up the special
    // handling of the first lane shown.
    refresh();
}

// The constructor makes one picker for each slot in the EnumText table, so null comes back only
// for a slot outside it. layOutGrid() uses the result unchecked.
GearSlotPickerControl* DpsLaneInputStack::slotPicker(DpsEquipmentSlot slot) const {
    for (auto* picker : pickers_) {
        if (picker->slot() == slot) {
            return picker;
        }
    }
    return nullptr;
}

// Replaces the shown lane and decides whether its attack style must follow the weapon. The first
// lane keeps its style if the weapon offers it, so a stored choice survives being loaded. On later
// calls a changed weapon brings its own style, and an unchanged one leaves the style alone.
void DpsLaneInputStack::setLane(const DpsLaneState& lane) {
    lane_ = lane;
    const auto weapon = lane_.loadout.find(DpsEquipmentSlot::weapon);
    const std::optional<std::int64_t> weaponID =
        weapon != lane_.loadout.end() ? std::optional(weapon->second) : std::nullopt;
    bool resynced = false;
    // Asked on every call, even for a first lane whose answer may go unused, so the watch has seen
    // this weapon when the next lane arrives.
    const bool weaponChanged = weaponWatch_.changed(weaponID);
    // A lane first shown with a weapon whose styles it matches none of (a seeded
    // or fallback weapon) takes the weapon's own style, as a changed weapon does.
    bool impossibleStyle = false;
    if (!primed_ && weaponID) {
        const auto options = DpsLaneInputsContent::weaponStyles(lane_, model_.itemStatsByID());
        const auto key = DpsLaneInputsContent::selectedStyleKey(options, lane_);
        // The check for empty options matters: none_of is true for an empty range, so a weapon
        // without known styles would otherwise count as a mismatch and be resynced.
        impossibleStyle = !options.empty() && std::none_of(options.begin(), options.end(), [&key](const auto& o) {
            return DpsLaneInputsContent::styleKey(o) == key;
        });
    }
    // primed_ is set in both branches, because the first lane is settled either way. Once it is
    // set, impossibleStyle stays false and only a changed weapon leads to a resync.
    if (!primed_ && !impossibleStyle) {
        primed_ = true;
    } else if (weaponChanged || impossibleStyle) {
        primed_ = true;
        DpsLaneState synced = lane_;
        synced.syncAttackStyleFromWeapon(model_.itemStatsByID());
        // Compared before lane_ is overwritten, so a sync that alters nothing stays silent.
        resynced = !(synced == lane_);
        lane_ = synced;
    }
    refresh();
    // The host passed in a different style from the one now held, so it has to be told. When
    // write() made the call it emits once more afterwards, so listeners can hear laneEdited twice
    // for one weapon change.
    if (resynced) {
        Q_EMIT laneEdited();
    }
}

void DpsLaneInputStack::write(const DpsLaneState& lane) {
    // Ends the loop between stack and host: a control that reports the value already held neither
    // refreshes nor emits.
    if (lane == lane_) {
        return;
    }
    setLane(lane);
    Q_EMIT laneEdited();
}

// Runs on each keystroke: typing 75 passes first 7 and then 75 through the clamp. Text that is no
// number leaves the last level in place, so clearing the field does not reset the lane.
void DpsLaneInputStack::writeLevel(std::size_t index, const QString& text) {
    const auto typed = laneLevelText(text);
    if (!typed) {
        return;
    }
    DpsLaneState lane = lane_;
    lane.*(DpsLaneInputsContent::levelFields()[index].field) = DpsLaneInputsContent::clampedLevel(*typed);
    // Marked before write(), whose refresh shows the source of the levels and so already finds
    // them manual.
    model_.calculator().markLevelsManual();
    write(lane);
}

// Applies a preset as one write, not field by field, so listeners do not see a half-loaded lane.
// The marks are set even if the preset equals the lane, and the last refresh() shows them in the
// strip and the levels row.
void DpsLaneInputStack::applyEditorSnapshot(const DpsLoadoutEditorSnapshot& snapshot) {
    DpsLaneState lane = lane_;
    lane.setEditorSnapshot(snapshot);
    write(lane);
    model_.calculator().markLoadoutEdited();
    model_.calculator().markLevelsManual();
    refresh();
}

void DpsLaneInputStack::setEquipmentColumnCount(int columns) {
    columns = std::max(columns, 1);
    if (columns == columns_) {
        return;
    }
    columns_ = columns;
    // The pickers are only moved and keep their state, so no refresh() is needed.
    layOutGrid();
}

// Puts the existing pickers into the rows gridRows() gives for the current column count. Taking
// them out of the grid first does not delete them; it stops a picker from being listed in two
// cells.
void DpsLaneInputStack::layOutGrid() {
    for (auto* picker : pickers_) {
        grid_->removeWidget(picker);
    }
    // A grid layout keeps the stretch of columns no longer in use. Going from 3 columns to 2 sets
    // columns 0 and 1 to 1 and columns 2 and 3 to 0, so the unused ones claim no width.
    for (int column = 0; column < 4; ++column) {
        grid_->setColumnStretch(column, column < columns_ ? 1 : 0);
    }
    const auto rows = DpsLaneInputsContent::gridRows(columns_);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            grid_->addWidget(slotPicker(rows[row][column]), static_cast<int>(row), static_cast<int>(column));
        }
    }
}

void DpsLaneInputStack::refresh() {
    // refresh() runs on every edit, so the id-to-name map is built again only when the item list's
    // revision has moved. It must be ready before refreshEquipment() hands it to the pickers.
    if (itemNamesRevision_ != model_.items().revision()) {
        itemNames_.clear();
        for (const auto& item : model_.items()()) {
            itemNames_.insert_or_assign(item.id, item.name);
        }
        itemNamesRevision_ = model_.items().revision();
    }
    if (strip_ != nullptr) {
        // The loadout goes in first, because the strip compares it with the worn gear while
        // refreshing.
        strip_->setLaneLoadout(lane_.loadout);
        strip_->refresh();
    }
    rebuildStyleControls();
    if (slayer_->isChecked() != lane_.onSlayerTask) {
        // setChecked() would fire toggled and run the edit handler, though this only copies lane_
        // to the box.
        const QSignalBlocker quiet(slayer_);
        slayer_->setChecked(lane_.onSlayerTask);
    }
    auto& calculator = model_.calculator();
    levelsSource_->setValues(calculator.levelsSource(), calculator.levelsFetchedAt());
    refreshLevels();
    prayer_->setSelection(toQString(DpsLaneInputsContent::prayerLabel(lane_.prayer)));
    potion_->setSelection(toQString(DpsLaneInputsContent::potionLabel(lane_.potion)));
    refreshEquipment();
}

// Replaces the style, stance and spell dropdowns, but only when the signature differs from that of
// the last build. Otherwise each keystroke in a level field would swap them for new ones.
void DpsLaneInputStack::rebuildStyleControls() {
    const auto options = DpsLaneInputsContent::weaponStyles(lane_, model_.itemStatsByID());
    const auto& spells = model_.spells()();
    QString signature = toQString(DpsLaneInputsContent::selectedStyleKey(options, lane_));
    // The separator characters keep neighbouring keys apart: without them the keys "ab", "c" and
    // "a", "bc" would give the same text and a needed rebuild would be missed.
    for (const auto& option : options) {
        signature += QChar(0x1f) + toQString(DpsLaneInputsContent::styleKey(option));
    }
    signature += QChar(0x1e) + toQString(rawValue(lane_.style));
    // The spell dropdown exists only for magic, so with another style a change in the spell list
    // causes no rebuild.
    if (lane_.style == DpsCombatStyle::magic) {
        signature += QChar(0x1e) + toQString(lane_.spellSlug.value_or(""));
        for (const auto& spell : spells) {
            signature += QChar(0x1f) + toQString(spell.slug + "=" + spell.name);
        }
    }
    if (signature == styleSignature_) {
        return;
    }
    styleSignature_ = signature;
    resetDpsLayout(styleLayout_);
    QWidget* host = styleLayout_->parentWidget();

    if (!options.empty()) {
        QStringList labels;
        for (const auto& option : options) {
            labels << toQString(option.name);
        }
        const auto selectedKey = DpsLaneInputsContent::selectedStyleKey(options, lane_);
        auto* attackStyle = new OrvaneDropdown(QStringLiteral("Attack style"), labels,
                                               toQString(DpsLaneInputsContent::styleKeyLabel(options, selectedKey)),
                                               kLaneControlWidth, kLaneLabelWidth, host);
        attackStyle->setObjectName(QStringLiteral("dps-attack-style"));
        // The options are captured by value because the dropdown outlives this call. The index
        // then still refers to the list its labels came from, even if the model's data has moved
        // on.
        connect(attackStyle, &OrvaneDropdown::selectionChanged, this, [this, options](int index, const QString&) {
            const auto key = DpsLaneInputsContent::styleKey(options.at(static_cast<std::size_t>(index)));
            write(DpsLaneInputsContent::choosingStyleKey(lane_, options, key));
        });
        styleLayout_->addWidget(attackStyle);
    } else {
        // With no styles known for the weapon, style and stance are chosen freely, each by its own
        // dropdown.
        auto* style = laneEnumDropdown(
            QStringLiteral("Combat style"), lane_.style, [](DpsCombatStyle value) { return label(value); }, host);
        style->setObjectName(QStringLiteral("dps-combat-style"));
        connect(style, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
            DpsLaneState lane = lane_;
            lane.style = laneEnumCases<DpsCombatStyle>().at(static_cast<std::size_t>(index));
            write(lane);
        });
        styleLayout_->addWidget(style);
        auto* stance =
            laneEnumDropdown(QStringLiteral("Stance"), lane_.stance, DpsLaneInputsContent::stanceLabel, host);
        stance->setObjectName(QStringLiteral("dps-stance"));
        connect(stance, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
            DpsLaneState lane = lane_;
            lane.stance = laneEnumCases<DpsStance>().at(static_cast<std::size_t>(index));
            write(lane);
        });
        styleLayout_->addWidget(stance);
    }

    if (lane_.style == DpsCombatStyle::magic) {
        const auto slugs = DpsLaneInputsContent::spellOptions(spells);
        QStringList labels;
        for (const auto& slug : slugs) {
            labels << toQString(DpsLaneInputsContent::spellLabel(slug, spells));
        }
        auto* spell =
            new OrvaneDropdown(QStringLiteral("Spell"), labels,
                               toQString(DpsLaneInputsContent::spellLabel(lane_.spellSlug.value_or(""), spells)),
                               kLaneControlWidth, kLaneLabelWidth, host);
        spell->setObjectName(QStringLiteral("dps-spell"));
        connect(spell, &OrvaneDropdown::selectionChanged, this, [this, slugs](int index, const QString&) {
            DpsLaneState lane = lane_;
            const auto& slug = slugs.at(static_cast<std::size_t>(index));
            // An empty slug is stored as no value, so "no spell" has a single form and write()
            // does not take two spellings of it for a change.
            lane.spellSlug = slug.empty() ? std::nullopt : std::optional(slug);
            write(lane);
        });
        styleLayout_->addWidget(spell);
    }
}

// Shows the lane's levels and rebuilds the boost badge under each field. It also runs by itself
// when a field is left, so it depends on nothing else in refresh().
void DpsLaneInputStack::refreshLevels() {
    const LocalizedFormatter formatter;
    const auto& fields = DpsLaneInputsContent::levelFields();
    const auto& boosted = model_.calculator().connectBoostedLevels();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::int64_t value = lane_.*(fields[i].field);
        QLineEdit* field = levelFields_[i];
        const QString text = toQString(formatter.grouped(value));
        // The field being typed in is skipped, since setting its text would move the cursor and
        // replace a half-typed number. An equal text is not set again either.
        if (!field->hasFocus() && field->text() != text) {
            field->setText(text);
        }
        resetDpsLayout(chipLayouts_[i]);
        if (const auto chip = DpsLaneInputsContent::boostChip(fields[i].title, value, boosted)) {
            auto* badge = new OrvaneBadge(toQString(chip->text), ColorToken::accentMoss, {}, field->parentWidget());
            badge->setObjectName(toQString(chip->identifier));
            badge->setAccessibleName(toQString(chip->accessibilityLabel));
            chipLayouts_[i]->addWidget(badge);
        }
    }
}

// The banner is made anew each time, so a warning vanishes once the ammo fits. Each picker gets
// the equipped weapon as well as its own item, so changing the weapon updates all slots.
void DpsLaneInputStack::refreshEquipment() {
    resetDpsLayout(bannerLayout_);
    if (const auto warning = DpsLaneInputsContent::ammoWarning(lane_, model_.itemStatsByID())) {
        auto* banner = new OrvaneWarningBanner(QStringLiteral("Incompatible ammo"), toQString(*warning), false,
                                               bannerLayout_->parentWidget());
        banner->setObjectName(QStringLiteral("dps-ammo-warning"));
        bannerLayout_->addWidget(banner);
    }
    const auto weapon = DpsLaneInputsContent::equippedWeapon(lane_, model_.itemStatsByID());
    for (auto* picker : pickers_) {
        const auto worn = lane_.loadout.find(picker->slot());
        // A slot missing from the loadout is passed as item 0.
        picker->setState(worn != lane_.loadout.end() ? worn->second : 0, weapon, itemNames_);
    }
}

}  // namespace orvane
