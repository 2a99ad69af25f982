#pragma once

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
};

}  // namespace orvane
