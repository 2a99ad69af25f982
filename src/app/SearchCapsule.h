#pragma once

#include <QWidget>

namespace orvane {

// The cut-corner plate behind the window's search field, 36 points high.
// Its width bounds are the holder's: the top bar gives it most of its row,
// the narrow header only what its title and crest leave.
class SearchCapsule : public QWidget {
public:
    SearchCapsule(int minimumWidth, int preferredWidth, int maximumWidth, QWidget* parent);

    QSize sizeHint() const override;

    static constexpr int height = 36;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int preferredWidth_;
};

}  // namespace orvane
