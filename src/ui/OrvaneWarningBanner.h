#pragma once

#include <QWidget>

namespace orvane {

// Something went wrong: a raised cut-corner row with a clay caution stripe,
// the title and message, and a close button only when it is dismissible;
// the owner connects dismissRequested.
class OrvaneWarningBanner : public QWidget {
    Q_OBJECT
public:
    OrvaneWarningBanner(const QString& title, const QString& message, bool dismissible = false,
                        QWidget* parent = nullptr);

Q_SIGNALS:
    void dismissRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvane
