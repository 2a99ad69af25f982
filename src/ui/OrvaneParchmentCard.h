#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace orvane {

// Content on the parchment surface: a two-tone gradient sheet with corner
// facets and four nested strokes. Text placed inside should use
// textParchment in the body style (PlainLabel does this with those tokens).
class OrvaneParchmentCard : public QWidget {
    Q_OBJECT
public:
    explicit OrvaneParchmentCard(QWidget* parent = nullptr);

    QVBoxLayout* contentLayout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* layout_;
    // The sheet of the current size and scheme: a label changing inside the
    // card repaints by copying, not by filling and stroking again.
    QPixmap sheet_;
    QString sheetKey_;
};

}  // namespace orvane
