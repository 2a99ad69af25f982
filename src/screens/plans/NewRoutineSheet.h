#pragma once

#include "features/plans/NewRoutineForm.h"
#include "screens/plans/RoutineFormSheet.h"

namespace orvane {

class PlansPageModel;

// The window-modal sheet that writes a routine of the player's own. "Create"
// closes it at once and starts the add.
class NewRoutineSheet : public RoutineFormSheet {
    Q_OBJECT
public:
    explicit NewRoutineSheet(PlansPageModel& model, QWidget* parent = nullptr);

    const NewRoutineForm& form() const { return form_; }
    void create();

protected:
    void fieldsChanged() override;

private:
    PlansPageModel& model_;
    NewRoutineForm form_;
};

}  // namespace orvane
