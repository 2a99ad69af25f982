#pragma once

#include <QCheckBox>

namespace orvane {

// A check box that shows a model's value and never changes on its own: a
// click asks for the other value through `changeRequested`, and the box
// moves when the owner sets the value the model republished.
class ModelBoundCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit ModelBoundCheckBox(const QString& text, QWidget* parent = nullptr);

    // Shows the model's value without asking for a change.
    void showValue(bool on);

Q_SIGNALS:
    void changeRequested(bool on);

protected:
    void nextCheckState() override;
};

}  // namespace orvane
