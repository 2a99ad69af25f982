#pragma once

#include <QWidget>

#include "features/shell/RootDestination.h"

namespace orvane {

class RootView;
class ShellModel;

// The application's single main window. Under a test host it holds only an
// invisible placeholder and starts nothing; otherwise it shows the root view
// and, the first time it comes on screen, starts the model.
class ApplicationWindow : public QWidget {
    Q_OBJECT
public:
    explicit ApplicationWindow(ShellModel& model, RootDestination initialSelection = RootDestination::today,
                               QWidget* parent = nullptr);

    // Null under a test host.
    RootView* rootView() const { return rootView_; }
    bool showsPlaceholder() const { return rootView_ == nullptr; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void runLaunchTask();

    ShellModel& model_;
    RootView* rootView_ = nullptr;
    bool bootstrapStarted_ = false;
};

}  // namespace orvane
