#pragma once

#include <QWidget>

#include "features/mistakes/DeathSignatureReport.h"

namespace orvane {

// "Death signature": the shared way the recent deaths went, or that there is
// none yet. Holds nothing and stays hidden while the report is hidden, so a
// screen never shows an empty panel.
class DeathSignatureCard : public QWidget {
    Q_OBJECT
public:
    explicit DeathSignatureCard(const DeathSignatureReport& report, QWidget* parent = nullptr);
};

}  // namespace orvane
