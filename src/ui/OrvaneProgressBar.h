#pragma once

#include <QWidget>

#include <optional>

#include "kit/ProgressTone.h"

class QLabel;

namespace orvane {

// A thin capsule bar of a clamped fraction in one of five tones, optionally
// with a caption and a percentage above it.
class OrvaneProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit OrvaneProgressBar(double value, const std::optional<QString>& label = std::nullopt,
                               OrvaneProgressTone tone = OrvaneProgressTone::primary, bool showsPercentage = false,
                               double height = 8, QWidget* parent = nullptr);

    double fraction() const;
    void setFraction(double value);
    // The clamped fraction as a whole percentage in the user's locale.
    QString percentageText() const;

private:
    class Track;

    double value_;
    OrvaneProgressTone tone_;
    QWidget* track_ = nullptr;
    QLabel* percentage_ = nullptr;
};

}  // namespace orvane
