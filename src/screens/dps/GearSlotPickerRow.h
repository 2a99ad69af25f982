#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QImage>

namespace orvane {

// One candidate in the gear slot picker, drawn as a single button: icon,
// name with its "Owned" and "Equipped" marks, and the stat difference line.
// A picker lists up to eighty of these and redraws them on every keystroke,
// so the row paints its parts instead of holding a widget for each.
class GearSlotPickerRow : public QAbstractButton {
    Q_OBJECT
public:
    struct Content {
        QString name;
        QString statDelta;
        bool isOwned = false;
        bool isEquipped = false;
        QImage icon;              // null: the slot's placeholder below
        QString placeholderGlyph;  // shown when there is no icon
        QString placeholderLabel;  // the placeholder's tool tip
    };

    explicit GearSlotPickerRow(Content content, QWidget* parent = nullptr);

    const Content& content() const { return content_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int textWidth(int rowWidth) const;
    int nameLineHeight() const;
    QString shownName() const;

    Content content_;
    // Laying out eighty rows asks each for its height several times, at more
    // than one width; most difference lines fit on one line at any of them.
    mutable std::optional<int> deltaAdvance_;
    mutable std::vector<std::pair<int, int>> heightForWidthCache_;
};

}  // namespace orvane
