/*
 * Builds the card's fonts: a caller's weight and size become a QFont with a fallback list of
 * families. When a line asks for tabular digits, the rounded face is measured first and kept only
 * if its digits share one width.
 */
#include "screens/sessions/ShareCardFonts.h"

#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace orvane {
namespace {

QFont::Weight shareCardQtWeight(ShareCardContent::Weight weight) {
    switch (weight) {
        case ShareCardContent::Weight::medium:
            return QFont::Medium;
        case ShareCardContent::Weight::semibold:
            return QFont::DemiBold;
        case ShareCardContent::Weight::bold:
            return QFont::Bold;
        case ShareCardContent::Weight::heavy:
            return QFont::Black;
    }
    return QFont::Medium;
}

QFont shareCardFace(const QString& family, ShareCardContent::Weight weight, double pixelSize) {
    QFont font;
    // Font matching takes the nearest weight the family has (Dosis tops out at ExtraBold).
    font.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(shareCardQtWeight(weight));
    // Qt takes whole pixels and rejects sizes below one, so 22.5 becomes 23 and 0.3, which rounds
    // to 0, becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    return font;
}

}  // namespace

QString ShareCardFonts::roundedFamily() { return QStringLiteral("Dosis"); }
QString ShareCardFonts::tabularFamily() { return QStringLiteral("DejaVu Sans"); }

bool ShareCardFonts::roundedFaceHasTabularDigits() {
    const QFontMetricsF metrics(shareCardFace(roundedFamily(), ShareCardContent::Weight::heavy, 72));
    const double zero = metrics.horizontalAdvance(QLatin1Char('0'));
    // Each digit is compared with zero's advance. The 0.01 pixel tolerance absorbs floating-point
    // noise, and one wider or narrower digit settles the answer.
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (std::abs(metrics.horizontalAdvance(QLatin1Char(digit)) - zero) > 0.01) {
            return false;
        }
    }
    return true;
}

QFont ShareCardFonts::font(ShareCardContent::Weight weight, double pixelSize, bool tabularDigits) {
    // The measurement runs only when tabular digits are asked for.
    const bool rounded = !tabularDigits || roundedFaceHasTabularDigits();
    return shareCardFace(rounded ? roundedFamily() : tabularFamily(), weight, pixelSize);
}

}  // namespace orvane
