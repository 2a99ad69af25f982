#pragma once

#include <QWidget>

#include "features/practice/JadCueTile.h"

namespace orvane {

// One Jad's cue tile: the cue's symbol over its label on an inset plate
// with cut corners.
class JadCueTileView : public QWidget {
    Q_OBJECT
public:
    explicit JadCueTileView(QWidget* parent = nullptr);

    void setTile(const JadCueTile& tile);
    const JadCueTile& tile() const { return tile_; }

    QSize sizeHint() const override { return {160, 96}; }
    QSize minimumSizeHint() const override { return {10, 96}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    JadCueTile tile_;
};

}  // namespace orvane
