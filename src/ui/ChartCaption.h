#pragma once

#include <QRectF>

class QPainter;
class QWidget;

namespace orvane {

// The centred caption charts show instead of a line with too little history.
void paintNotEnoughHistory(QPainter& painter, const QRectF& frame, const QWidget* widget);

}  // namespace orvane
