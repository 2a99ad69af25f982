#pragma once

#include <QAbstractButton>

#include "kit/ColorToken.h"
#include "sim/DrillScenarioDefinition.h"

namespace orvane {

class OrvanePanel;

// One scenario of the practice hub's grid: the whole card is one plain
// button over a raised, hover-lit panel with the category, the foe count,
// the title, a three-line summary and the verification badge.
class PracticeScenarioCard : public QAbstractButton {
    Q_OBJECT
public:
    explicit PracticeScenarioCard(const DrillScenarioDefinition& scenario, QWidget* parent = nullptr);

    const std::string& slug() const { return slug_; }
    QString foeText() const;
    ColorToken verificationTint() const { return tint_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::string slug_;
    ColorToken tint_;
    OrvanePanel* panel_;
    QString foeText_;
};

}  // namespace orvane
