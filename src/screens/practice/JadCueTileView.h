#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "features/practice/JadCueTile.h"

namespace orvane {

// One Jad's cue tile: the cue's symbol over its label on an inset plate
// with cut corners. A label too long for a narrow tile breaks between its
// parts ("Jad 3" · "Hands up" · "Magic"); the tile is as tall as the most
// lines any label it may show takes, so the drill's buttons never move.
class JadCueTileView : public QWidget {
    Q_OBJECT
public:
    explicit JadCueTileView(QWidget* parent = nullptr);

    void setTile(const JadCueTile& tile);
    // The labels the tile may show; it keeps room for the longest.
    void setPossibleLabels(std::vector<std::string> labels);
    const JadCueTile& tile() const { return tile_; }

    // The shown label's lines at a tile width.
    QStringList labelLines(int width) const;

    // The height the longest possible label needs at a tile width.
    int neededHeight(int width) const;

    QSize sizeHint() const override { return {160, height_}; }
    QSize minimumSizeHint() const override { return {10, height_}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new width may take another number of lines: the tile asks its
    // layout for the height those need.
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int minimumTileHeight = 96;

    void fitHeight();

    JadCueTile tile_;
    std::vector<std::string> possibleLabels_;
    int height_ = minimumTileHeight;
};

}  // namespace orvane
