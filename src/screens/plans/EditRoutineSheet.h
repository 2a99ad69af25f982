#pragma once

#include "features/plans/EditRoutineForm.h"
#include "screens/plans/RoutineFormSheet.h"

class QPushButton;

namespace orvane {

class PlansPageModel;

// The window-modal sheet that changes or deletes a routine. Each editor line
// carries the id of the step it was loaded from, so edits keep every step's
// notes and tick (see EditRoutineForm). "Save" and "Delete" close it at once.
class EditRoutineSheet : public RoutineFormSheet {
    Q_OBJECT
public:
    EditRoutineSheet(PlansPageModel& model, PlayerRoutine routine, QWidget* parent = nullptr);

    const EditRoutineForm& form() const { return form_; }
    QPushButton* deleteButton() const { return delete_; }
    void save();
    void deleteRoutine();

protected:
    void fieldsChanged() override;

private:
    void loadSteps();
    void keepStepWithItsText(int position, int charsAdded);

    PlansPageModel& model_;
    EditRoutineForm form_;
    QPushButton* delete_ = nullptr;
    bool loading_ = true;
};

}  // namespace orvane
