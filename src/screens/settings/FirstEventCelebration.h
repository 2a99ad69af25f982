#pragma once

#include "ui/OrvanePanel.h"

namespace orvane {

// The greeting shown once the first Dink event has arrived, until dismissed.
class FirstEventCelebration : public OrvanePanel {
    Q_OBJECT
public:
    explicit FirstEventCelebration(QWidget* parent = nullptr);

Q_SIGNALS:
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvane
