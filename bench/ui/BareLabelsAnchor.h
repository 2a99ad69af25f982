#pragma once

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <chrono>

namespace orvane::bench {

// The anchor the page benchmarks print beside their figure, measured in the
// same run: a bare Qt window of `labels` plain labels in one column, built,
// laid out and painted into an image of `size` by the wall clock (best of
// five). What a page costs beyond this is its own.
inline double bareLabelsFirstPaintMs(int labels, QSize size) {
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        {
            QWidget window;
            window.setAttribute(Qt::WA_DontShowOnScreen);
            auto* column = new QVBoxLayout(&window);
            for (int index = 0; index < labels; ++index) {
                column->addWidget(new QLabel(QStringLiteral("Label %1").arg(index), &window));
            }
            window.resize(size);
            window.show();
            QImage target(size, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&target);
            window.render(&painter);
        }
        best =
            std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace orvane::bench
