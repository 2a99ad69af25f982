/*
 * Copies the drill session's state into the practice screen's widgets. sessionChanged maps a
 * changed field to the refreshes that depend on it, and those read session_ again rather than
 * receive a value. A loadout picked in the dropdown goes to the session first; the row then
 * follows when the session reports the new id. refreshDrainNote and refreshNote read the screen's
 * own fields and are not called from sessionChanged itself.
 */
#include "practice/DrillPracticeScreen.h"

#include <QHBoxLayout>

#include "features/practice/DrillLoadoutChoice.h"
#include "features/practice/DrillScreenTexts.h"
#include "practice/DrillDeathReviewPanel.h"
#include "practice/OrbsPanel.h"
#include "screens/mistakes/PostDrillWeaknessPanel.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

void DrillPracticeScreen::sessionChanged(DrillSessionModel::Field field) {
    using Field = DrillSessionModel::Field;
    switch (field) {
        // The state carries both the player and the review, so the orbs, the step and save buttons
        // and the review panels must all follow it.
        case Field::state:
            loadInventoryItems();
            refreshDuration();
            refreshOrbs();
            refreshTransport();
            refreshReviewPanels();
            break;
        case Field::isPlaying:
        case Field::elapsedClock:
            refreshDuration();
            refreshTransport();
            break;
        case Field::practiceSpeed:
            refreshTransport();
            break;
        case Field::rules:
            refreshLoadoutRow();
            break;
        // applyLoadout runs first, so that the row's bonus text reads the rules as they stand
        // after it.
        case Field::selectedLoadoutPresetID:
            applyLoadout();
            refreshLoadoutRow();
            break;
        // Whether an overhead has been used decides if the prayer orb can be clicked.
        case Field::lastOverheadUsed:
            refreshOrbs();
            break;
        default:
            break;
    }
}

void DrillPracticeScreen::refreshDuration() {
    const QString text = toQString(DrillScreenTexts::durationText(session_.elapsedMilliseconds()));
    // A clock change that formats to the same duration leaves the label untouched.
    if (headerStatus_->text() != text) {
        headerStatus_->setText(text);
    }
}

void DrillPracticeScreen::refreshOrbs() {
    const DrillPlayer& player = session_.state().player;
    OrbsPanelValues values;
    values.hp = player.hp;
    values.maxHP = player.maxHP;
    values.prayerPoints = player.prayerPoints;
    values.maxPrayerPoints = player.maxPrayerPoints;
    values.runEnergy = DrillScreenTexts::runEnergyPercent(player.runEnergy);
    // A constant full reading; nothing from the session feeds this orb.
    values.specialAttack = 100;
    values.quickPrayersOn = player.activeOverhead != JadPrayer::none;
    values.running = player.isRunning;
    orbs_->setValues(values);
    // An existing toggle button stands for "an action is set", so the action is assigned only when
    // the two answers differ. This also keeps a notice sent during a click from replacing the
    // function that is still running.
    const bool canToggle = session_.lastOverheadUsed().has_value();
    if (canToggle != (orbs_->toggle(OrbsPanel::Orb::prayer) != nullptr)) {
        orbs_->setQuickPrayerToggle(canToggle ? std::function<void()>([this] { session_.toggleQuickPrayer(); })
                                              : std::function<void()>());
    }
}

void DrillPracticeScreen::refreshTransport() {
    const bool playing = session_.isPlaying();
    const QString label = playing ? QStringLiteral("Pause") : QStringLiteral("Play");
    // Text and symbol change together, so comparing the text is enough for both.
    if (play_->text() != label) {
        play_->setText(label);
        play_->setLeadingSymbol(playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"));
    }
    play_->setEnabled(arenaReady_);
    // An ended attempt stays as it ended until restarted.
    step_->setEnabled(!session_.state().review.ended);
    save_->setEnabled(saveGate_.canSave(model_.activeProfileID().has_value(), session_.state().review));
    const auto& speeds = DrillPracticeSpeed::allCases();
    // Button i stands for speed i, so speeds_ must keep the order of allCases() and be no longer
    // than it.
    for (std::size_t i = 0; i < speeds_.size(); ++i) {
        const auto role =
            speeds[i] == session_.practiceSpeed() ? OrvaneButtonRole::primary : OrvaneButtonRole::secondary;
        if (speeds_[i]->role() != role) {
            speeds_[i]->setRole(role);
        }
    }
}

// Without presets the row is hidden and the dropdown keeps its old options until presets exist
// again.
void DrillPracticeScreen::refreshLoadoutRow() {
    loadoutRow_->setVisible(!presets_.empty());
    if (presets_.empty()) {
        return;
    }
    QStringList labels;
    // The labels keep the order of optionIDs; the selection handler below relies on that to turn
    // an index back into an id.
    for (const std::string& id : DrillLoadoutChoice::optionIDs(presets_)) {
        labels.push_back(toQString(DrillLoadoutChoice::optionLabel(id, presets_)));
    }
    const QString selection = toQString(DrillLoadoutChoice::optionLabel(session_.selectedLoadoutPresetID(), presets_));
    // A changed list gets a new dropdown built with it; with the same list only a differing
    // selection is written.
    if (loadoutDropdown_->options() != labels) {
        auto* replacement = new OrvaneDropdown(QString(), labels, selection, 200, 0, loadoutRow_);
        replacement->setObjectName(loadoutDropdown_->objectName());
        replacement->setAccessibleName(QStringLiteral("Loadout"));
        connect(replacement, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
            // The ids are worked out again when the choice is made, and an index outside them is
            // ignored: with three ids, 2 is taken while -1 and 3 are not.
            const auto ids = DrillLoadoutChoice::optionIDs(presets_);
            if (index >= 0 && static_cast<std::size_t>(index) < ids.size()) {
                session_.selectLoadoutPreset(ids[static_cast<std::size_t>(index)]);
            }
        });
        // The swap comes before the delete, because replaceWidget finds the place by looking for
        // the old dropdown in the layout.
        loadoutRow_->layout()->replaceWidget(loadoutDropdown_, replacement);
        delete loadoutDropdown_;
        loadoutDropdown_ = replacement;
        loadoutDropdown_->show();
    } else if (loadoutDropdown_->selection() != selection) {
        loadoutDropdown_->setSelection(selection);
    }
    const QString bonus = toQString(DrillLoadoutChoice::bonusText(
        session_.rules().prayerBonus,
        DrillLoadoutChoice::undrawnSlots(DrillLoadoutChoice::selectedPreset(presets_, session_.selectedLoadoutPresetID()),
                                         itemStatsByID_)));
    if (loadoutBonus_->text() != bonus) {
        loadoutBonus_->setText(bonus);
    }
}

void DrillPracticeScreen::refreshDrainNote() {
    // Only the number of entries in the set matters; with no note the label is both hidden and
    // emptied.
    const auto note = DrillScreenTexts::drainNote(nonOverheadDrainSet_.size());
    drainNote_->setVisible(note.has_value());
    drainNote_->setText(note ? toQString(*note) : QString());
}

void DrillPracticeScreen::refreshNote() {
    // takeAt hands the item over to the caller, so the widget and its item are both deleted here.
    // The stretch has no widget, and deleting null does nothing.
    while (QLayoutItem* item = noteLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    noteHolder_->setVisible(unavailableNote_.has_value());
    if (unavailableNote_) {
        auto* badge = new OrvaneBadge(toQString(*unavailableNote_), ColorToken::accentAmber, {}, noteHolder_);
        noteLayout_->addWidget(badge);
        badge->show();
        noteLayout_->addStretch(1);
    }
}

void DrillPracticeScreen::refreshReviewPanels() {
    const DrillReview& review = session_.state().review;
    // The death panel follows review.ended: made on the first ended state, updated on later ones,
    // and deleted once the review is no longer ended.
    if (review.ended) {
        if (deathReview_ == nullptr) {
            deathReview_ = new DrillDeathReviewPanel(review, reviewHolder_);
            // Position 0 keeps it ahead of the post-drill panel, whichever of the two was made
            // first.
            reviewLayout_->insertWidget(0, deathReview_);
            deathReview_->show();
        } else {
            deathReview_->setReview(review);
        }
    } else if (deathReview_ != nullptr) {
        delete deathReview_;
        deathReview_ = nullptr;
    }
    // Built once from the stored review; while postDrill_ is set, a different review does not
    // reach the panel through here.
    if (postDrillReview_ && postDrill_ == nullptr) {
        postDrill_ = new PostDrillWeaknessPanel(
            *postDrillReview_, [this] { Q_EMIT backRequested(); }, reviewHolder_);
        postDrill_->setObjectName(QStringLiteral("tools.practice.postDrill"));
        reviewLayout_->addWidget(postDrill_);
        postDrill_->show();
    }
    reviewHolder_->setVisible(deathReview_ != nullptr || postDrill_ != nullptr);
}

}  // namespace orvane
