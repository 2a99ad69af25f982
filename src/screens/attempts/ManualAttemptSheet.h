#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "features/attempts/ManualAttemptForm.h"
#include "foundation/Signal.h"
#include "records/attempts/CombatAttempt.h"

class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace orvane {

class AttemptsToolModel;
class OrvaneButton;
class OrvaneDropdown;
class OrvaneWarningBanner;
struct ManualAttemptSaveResult;

// The window-modal sheet on which a player logs an attempt by hand. Escape
// cancels; Return saves. A successful save hands the stored attempt to
// `onSaved` and closes the sheet; a refused one keeps every field and shows
// the reason.
class ManualAttemptSheet : public QDialog {
    Q_OBJECT
public:
    using SavedAction = std::function<void(const CombatAttempt&)>;

    ManualAttemptSheet(AttemptsToolModel& model, std::optional<std::string> preferredEncounterSlug, SavedAction onSaved,
                       QWidget* parent = nullptr);

    const ManualAttemptForm& form() const { return form_; }
    OrvaneDropdown* encounterMenu() const { return encounter_; }
    OrvaneDropdown* outcomeMenu() const { return outcome_; }
    QLineEdit* waveField() const { return wave_; }
    QLineEdit* durationField() const { return duration_; }
    QPlainTextEdit* notesField() const { return notes_; }
    OrvaneButton* saveButton() const { return save_; }
    OrvaneButton* cancelButton() const { return cancel_; }
    // The banner on show, or null.
    OrvaneWarningBanner* banner() const { return banner_; }

    QSize sizeHint() const override;

    // Seeds the encounter again, as each showing does.
    void seedDefaults();
    void save();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void saveFinished(const ManualAttemptSaveResult& result);
    void refresh();
    bool hasActiveProfile() const;

    AttemptsToolModel& model_;
    ManualAttemptForm form_;
    SavedAction onSaved_;
    QVBoxLayout* column_ = nullptr;
    OrvaneDropdown* encounter_ = nullptr;
    OrvaneDropdown* outcome_ = nullptr;
    QLineEdit* wave_ = nullptr;
    QLineEdit* duration_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    OrvaneButton* save_ = nullptr;
    OrvaneButton* cancel_ = nullptr;
    OrvaneWarningBanner* banner_ = nullptr;
    QWidget* bannerSlot_ = nullptr;
    QWidget* page_ = nullptr;
    bool sized_ = false;
    SignalConnection modelChanged_;
};

}  // namespace orvane
