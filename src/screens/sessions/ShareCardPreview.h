#pragma once

#include <QWidget>

#include <functional>

#include "features/sessions/ShareCardPayload.h"

class QMimeData;

namespace orvane {

// The live card at 8/15 scale in a 640 x 360 frame with rounded corners. It
// draws the card itself, never an image, and starts a drag of the rendered card.
class ShareCardPreview : public QWidget {
    Q_OBJECT
public:
    // `dragData` gives what a drag carries, or nothing when there is nothing to drop.
    ShareCardPreview(ShareCardPayload payload, std::function<QMimeData*()> dragData, QWidget* parent = nullptr);

    void setPayload(ShareCardPayload payload);
    const ShareCardPayload& payload() const { return payload_; }

    QSize sizeHint() const override { return {640, 360}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ShareCardPayload payload_;
    std::function<QMimeData*()> dragData_;
    QPoint pressAt_;
    bool pressed_ = false;
};

}  // namespace orvane
