#pragma once

#include "ui/PlainLabel.h"

namespace orvane {

// One line of monospaced text on an inset plate, its middle elided when it
// does not fit. A click selects the whole text and copying (keys or menu)
// always gives the whole text, never the elided one.
class MiddleElidedLabel : public PlainLabel {
    Q_OBJECT
public:
    explicit MiddleElidedLabel(const QString& text, QWidget* parent = nullptr);

    // What is painted at the current width.
    QString shownText() const;
    bool isAllSelected() const { return selected_; }
    void copyToClipboard() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool selected_ = false;
};

}  // namespace orvane
