#pragma once

#include <QAbstractButton>

namespace orvane {

// The emblem that stands for the player's profile: a cut-corner plate with
// the profile icon in a bevelled frame, the same for every profile. As a
// button it opens the Account destination; its tool tip names the profile.
class ProfileCrestButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ProfileCrestButton(double size, QWidget* parent = nullptr);

    void setProfileDisplayName(const QString& displayName);
    double crestSize() const { return size_; }

    // The crest itself, drawn into a square of the crest's side.
    static void paintCrest(QPainter& painter, const QRectF& square, bool dark);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF crestRect() const;

    double size_;
};

}  // namespace orvane
