#pragma once

#include <QDialog>

#include <vector>

#include "foundation/Signal.h"

class QVBoxLayout;

namespace orvane {

class GoalTemplatePickerModel;
class OrvaneButton;

// The content pack's goal templates, each with its milestone count and an
// add button. An add closes the sheet once the goal is listed; otherwise the
// sheet stays with the reason in a banner.
class GoalTemplatePickerSheet : public QDialog {
    Q_OBJECT
public:
    explicit GoalTemplatePickerSheet(GoalTemplatePickerModel& model, QWidget* parent = nullptr);
    ~GoalTemplatePickerSheet() override;

    const std::vector<OrvaneButton*>& addButtons() const { return addButtons_; }
    // The banner of a refused add; null while none is shown.
    QWidget* issueBanner() const { return banner_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void add(std::size_t index);
    void addFinished(const std::optional<std::string>& issue);

    GoalTemplatePickerModel& model_;
    QVBoxLayout* cards_ = nullptr;
    QVBoxLayout* bannerSlot_ = nullptr;
    QWidget* banner_ = nullptr;
    std::vector<OrvaneButton*> addButtons_;
    bool adding_ = false;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
