#pragma once

#include "ui/OrvaneButton.h"

namespace orvane {

// The quiet, compact "xmark" button that closes a Today card; "Close" is its
// tool tip and accessible name.
class TodayCardCloseButton : public OrvaneButton {
    Q_OBJECT
public:
    explicit TodayCardCloseButton(QWidget* parent = nullptr);
};

}  // namespace orvane
