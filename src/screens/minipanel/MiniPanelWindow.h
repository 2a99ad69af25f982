#pragma once

#include <QWidget>

namespace orvane {

// The mini panel's window: a tool window titled "Orvane Mini" that stays
// above other windows and is shown without taking the focus.
class MiniPanelWindow : public QWidget {
    Q_OBJECT
public:
    explicit MiniPanelWindow(QWidget* parent = nullptr);

    // Replaces the content widget (the old one is deleted).
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }

Q_SIGNALS:
    // Only while shown: placing a hidden window is not the user's doing.
    void movedOrResized();
    void closed();

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* content_ = nullptr;
};

}  // namespace orvane
