#pragma once

#include <QDialog>

#include "records/routines/RoutineCadence.h"

class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;

namespace orvane {

class OrvaneButton;
class OrvaneDropdown;

// The form the new and the edit routine sheets share: name, icon, cadence
// and the step editor, one step per line, over a button row the sheet fills.
class RoutineFormSheet : public QDialog {
    Q_OBJECT
public:
    QLineEdit* titleField() const { return title_; }
    QLineEdit* iconField() const { return icon_; }
    OrvaneDropdown* cadencePicker() const { return cadence_; }
    QPlainTextEdit* stepsField() const { return steps_; }
    OrvaneButton* cancelButton() const { return cancel_; }
    // "Create" or "Save".
    OrvaneButton* confirmButton() const { return confirm_; }

    void chooseCadence(RoutineCadence cadence);

    static RoutineCadence cadenceAt(int index);

protected:
    RoutineFormSheet(const QString& heading, const QString& confirmTitle, int editorMinimumHeight, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

    // Called on every edit of a field; the sheet updates its form and buttons.
    virtual void fieldsChanged() = 0;
    RoutineCadence cadence() const { return cadenceValue_; }
    QHBoxLayout* buttonRow() const { return buttons_; }

private:
    QLineEdit* title_ = nullptr;
    QLineEdit* icon_ = nullptr;
    OrvaneDropdown* cadence_ = nullptr;
    QPlainTextEdit* steps_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    OrvaneButton* cancel_ = nullptr;
    OrvaneButton* confirm_ = nullptr;
    RoutineCadence cadenceValue_ = RoutineCadence::daily;
};

}  // namespace orvane
