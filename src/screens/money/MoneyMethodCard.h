#pragma once

#include "records/money/RankedMoneyMethod.h"
#include "ui/OrvanePanel.h"

namespace orvane {

class MoneyMakingToolModel;

// One method of the money-making list: name and band, intensity, category,
// requirements, the player's own rate and the wiki button. The whole card
// is pressable; a method the profile is not known to meet is dimmed.
class MoneyMethodCard : public OrvanePanel {
    Q_OBJECT
public:
    MoneyMethodCard(MoneyMakingToolModel& model, RankedMoneyMethod ranked, QWidget* parent = nullptr);

    const RankedMoneyMethod& ranked() const { return ranked_; }
    double opacity() const;

Q_SIGNALS:
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    RankedMoneyMethod ranked_;
};

}  // namespace orvane
