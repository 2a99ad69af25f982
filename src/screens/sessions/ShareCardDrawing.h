#pragma once

#include <QDate>
#include <QImage>
#include <QStringList>

#include "features/sessions/ShareCardPayload.h"

class QFont;
class QPainter;

namespace orvane {

// Draws one card over a 1200 x 675 logical canvas at the painter's origin.
// Its colours come from the payload alone, never from the desktop's scheme;
// `today` is the footer's date.
void paintShareCard(QPainter& painter, const ShareCardPayload& payload, QDate today);

// The card as a 2400 x 1350 image (pixel ratio 2); null when it cannot be made.
QImage renderShareCard(const ShareCardPayload& payload, QDate today);

// The lines a text wraps onto within `width`; past `maxLines` (0: no limit)
// the last line ends in an ellipsis.
QStringList shareCardLines(const QString& text, const QFont& font, double width, int maxLines);

}  // namespace orvane
