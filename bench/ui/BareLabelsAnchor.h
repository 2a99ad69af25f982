#pragma once

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <vector>

namespace orvane::bench {

// The median of a benchmark's runs: what a player meets, where the best run
// only shows a lucky moment of the machine.
inline double medianMs(std::vector<double> runs) {
    if (runs.empty()) {
        return 0;
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// The anchor the page benchmarks print beside their figure, measured in the
// same run: a bare Qt window of `labels` plain labels in one column, built,
// laid out and painted into an image of `size` by the wall clock (median of
// five, as the figures beside it). What a page costs beyond this is its own.
inline double bareLabelsFirstPaintMs(int labels, QSize size) {
    std::vector<double> runs;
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
        runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return medianMs(runs);
}

}  // namespace orvane::bench
