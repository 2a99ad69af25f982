#pragma once

#include "ui/OrvanePanel.h"

namespace orvane {

// The panel surface with the smaller corner cut of cards.
class OrvaneCard : public OrvanePanel {
    Q_OBJECT
public:
    explicit OrvaneCard(OrvaneSurfaceRole role = OrvaneSurfaceRole::standard, bool selected = false,
                        bool interactive = false, QWidget* parent = nullptr);
};

}  // namespace orvane
