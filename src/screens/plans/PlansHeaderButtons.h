#pragma once

#include <QList>
#include <QWidget>

namespace orvane {

// The Plans page's header controls: one row, 8 px apart, while they fit the
// width, otherwise stacked, leading-aligned, 8 px apart.
class PlansHeaderButtons : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 8;

    explicit PlansHeaderButtons(QWidget* parent = nullptr);

    // The container takes ownership.
    void addControl(QWidget* control);
    bool isStacked() const { return stacked_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    int rowWidth() const;
    void place();

    QList<QWidget*> controls_;
    bool stacked_ = false;
};

}  // namespace orvane
