#pragma once

#include <QDialog>
#include <QList>

namespace orvane {

class OrvaneButton;
class PlansPageModel;

// The window-modal list of the content pack's routine templates; "Add"
// copies one into the profile and closes the sheet.
class RoutineTemplateSheet : public QDialog {
    Q_OBJECT
public:
    explicit RoutineTemplateSheet(PlansPageModel& model, QWidget* parent = nullptr);

    // One per listed template, in list order; the slug is the button's name.
    QList<OrvaneButton*> addButtons() const { return addButtons_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlansPageModel& model_;
    QList<OrvaneButton*> addButtons_;
};

}  // namespace orvane
