#pragma once

#include <QWidget>

#include <vector>

namespace orvane {

class StateTransition;

// A bare moss trend line through values in array order, filling its frame
// with no axes; fades in once on first appearance.
class OrvaneSparkline : public QWidget {
    Q_OBJECT
public:
    explicit OrvaneSparkline(std::vector<double> points, QWidget* parent = nullptr);

    void setPoints(std::vector<double> points);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::vector<double> points_;
    StateTransition* reveal_;
};

}  // namespace orvane
