#pragma once

#include <QLayout>
#include <QList>

#include <optional>

namespace orvane {

// Wraps its items left to right as `UpgradePlannerFlowLayout::arrange`
// says, each at its ideal size; the height follows the width.
class UpgradePlannerPinLayout final : public QLayout {
public:
    explicit UpgradePlannerPinLayout(int spacing, QWidget* parent = nullptr);
    ~UpgradePlannerPinLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override { return {}; }

private:
    QSize arrangedSize(std::optional<int> width) const;

    int gap_;
    QList<QLayoutItem*> items_;
};

}  // namespace orvane
