#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

#include "features/dps/DpsPresetsRowPresenter.h"
#include "foundation/Signal.h"

class QInputDialog;

namespace orvane {

class DpsCalculatorScreenModel;
class ExportDialogs;
class LoadoutImportConfirmationSheet;
class OrvaneButton;
class OrvaneDropdown;
class PlainLabel;
class WrappingRowLayout;

// The presets strip above one lane: pick, load, save, rename, duplicate,
// delete, export and import the active profile's loadout presets. Every
// row shows the shared calculator's list and texts; it reaches its own lane
// only through the bridge it is given.
class DpsLoadoutPresetsRow : public QWidget {
    Q_OBJECT
public:
    DpsLoadoutPresetsRow(DpsCalculatorScreenModel& model, DpsPresetsRowPresenter::Lane lane, QWidget* parent = nullptr);
    ~DpsLoadoutPresetsRow() override;

    // The file dialogs to use instead of Qt's own (tests); not owned.
    void setFileDialogs(ExportDialogs* dialogs);
    DpsPresetsRowPresenter& presenter() { return *presenter_; }

    OrvaneDropdown* dropdown() const { return dropdown_; }
    // The open sheet of a picked file, if any.
    LoadoutImportConfirmationSheet* importSheet() const;
    // The open name prompt, if any.
    QInputDialog* namePrompt() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void refreshDropdown();
    void reload();
    void openSavePrompt();
    void openRenamePrompt();
    void exportSelected();
    void importFile();
    void presentSheet();
    ExportDialogs& dialogs();

    DpsCalculatorScreenModel& model_;
    std::unique_ptr<DpsPresetsRowPresenter> presenter_;
    std::unique_ptr<ExportDialogs> ownDialogs_;
    ExportDialogs* dialogs_ = nullptr;
    WrappingRowLayout* controls_ = nullptr;
    OrvaneDropdown* dropdown_ = nullptr;
    QStringList dropdownLabels_;
    OrvaneButton* load_ = nullptr;
    OrvaneButton* save_ = nullptr;
    OrvaneButton* rename_ = nullptr;
    OrvaneButton* duplicate_ = nullptr;
    OrvaneButton* delete_ = nullptr;
    OrvaneButton* export_ = nullptr;
    OrvaneButton* import_ = nullptr;
    PlainLabel* status_ = nullptr;
    PlainLabel* issue_ = nullptr;
    QPointer<LoadoutImportConfirmationSheet> sheet_;
    QPointer<QInputDialog> prompt_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
