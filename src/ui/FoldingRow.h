#pragma once

#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace orvane {

// A row of widgets that stacks them, each at its left, when the width it is
// given is less than they want side by side, so a row of a narrow window
// grows taller instead of wider than the window, and a wrapping text goes
// above its buttons rather than being squeezed into a narrow column beside
// them. Side by side it lays out as a horizontal box would: stretches, fixed
// spacings and stretch factors.
class FoldingRow : public QWidget {
    Q_OBJECT
public:
    FoldingRow(int spacing, int stackedSpacing, QWidget* parent = nullptr);

    void addWidget(QWidget* widget, int stretch = 0, Qt::Alignment alignment = {});
    void addStretch(int stretch = 1);
    // Room kept only side by side.
    void addSpacing(int size);

    bool isStacked() const { return stacked_; }
    // The least width at which the widgets stay side by side: what they want.
    int sideBySideWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Entry {
        QWidget* widget = nullptr;
        int stretch = 0;
        int spacing = 0;
        Qt::Alignment alignment;
    };

    static bool fillsStackedWidth(const Entry& entry);
    std::vector<QWidget*> shownWidgets() const;
    bool stacksAt(int width) const;
    int sideBySideHeight() const;
    int stackedHeight(int width) const;
    void follow();
    void arrange(bool stacked);
    void place(const Entry& entry);

    class Box;

    // What the widgets measured, until one of them changes.
    struct Measured {
        std::optional<int> sideBySideWidth;
        std::optional<int> sideBySideHeight;
        std::optional<QSize> least;
        std::optional<std::pair<int, int>> heightAt;
    };

    std::vector<Entry> entries_;
    mutable Measured measured_;
    Box* layout_;
    int spacing_;
    int stackedSpacing_;
    bool stacked_ = false;
};

}  // namespace orvane
