#pragma once

#include <QFont>

#include "features/sessions/ShareCardContent.h"

namespace orvane {

// The card's typefaces: a rounded sans-serif (Dosis), and DejaVu Sans for
// lines with digits when the rounded face's figures are proportional. Qt 6.4
// cannot switch a face to its tabular figures, so the choice is measured.
class ShareCardFonts {
public:
    static QFont font(ShareCardContent::Weight weight, double pixelSize, bool tabularDigits = false);
    // Whether all ten digits of the rounded face (heavy, as the numbers are
    // drawn) advance by the same width.
    static bool roundedFaceHasTabularDigits();

    static QString roundedFamily();
    static QString tabularFamily();
};

}  // namespace orvane
