#pragma once

#include <QAbstractButton>

#include <cstdint>

#include "kit/ColorToken.h"

namespace orvane {

// One window length of the tonight sheet: "15m" on a cut-corner chip, in
// the accent when it is the chosen one.
class TonightDurationChip : public QAbstractButton {
    Q_OBJECT
public:
    TonightDurationChip(std::int64_t minutes, bool selected, QWidget* parent = nullptr);

    std::int64_t minutes() const { return minutes_; }
    bool isSelectedDuration() const { return selected_; }
    ColorToken fillToken() const;
    ColorToken textToken() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int64_t minutes_;
    bool selected_;
};

}  // namespace orvane
