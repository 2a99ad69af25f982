#pragma once

#include <functional>

#include <QWidget>

namespace orvane {

// Something went wrong: a raised cut-corner row with a clay caution stripe,
// the title and message, and a close button only when it can be dismissed.
class OrvaneWarningBanner : public QWidget {
    Q_OBJECT
public:
    OrvaneWarningBanner(const QString& title, const QString& message, std::function<void()> dismiss = {},
                        QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvane
