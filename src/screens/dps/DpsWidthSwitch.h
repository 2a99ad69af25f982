#pragma once

#include <QWidget>

class QBoxLayout;

namespace orvane {

// Lays its children side by side from a width on, stacked below it.
class DpsWidthSwitch : public QWidget {
    Q_OBJECT
public:
    DpsWidthSwitch(int wideFrom, int wideSpacing, int narrowSpacing, QWidget* parent = nullptr);

    QBoxLayout* boxLayout() const { return layout_; }
    bool isWide() const { return wide_; }

Q_SIGNALS:
    void arrangementChanged(bool wide);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool wide);

    int wideFrom_;
    int wideSpacing_;
    int narrowSpacing_;
    bool wide_ = false;
    QBoxLayout* layout_;
};

}  // namespace orvane
