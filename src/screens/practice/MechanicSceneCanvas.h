#pragma once

#include <QWidget>

namespace orvane {

class MechanicScenePlayback;

// The lesson's top-down tile diagram at the playback's current tick.
class MechanicSceneCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int canvasHeight = 270;

    // `playback` outlives the canvas; call update() after it changes.
    explicit MechanicSceneCanvas(const MechanicScenePlayback& playback, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const MechanicScenePlayback& playback_;
};

}  // namespace orvane
