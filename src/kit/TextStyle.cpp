/*
 * Maps each text style to its point size, weight and design in one switch; titles and reading text
 * use the serif design, metric and timer the monospaced one.
 */
#include "kit/TextStyle.h"

namespace orvane {

TextStyleFont textStyleFont(TextStyle style) {
    switch (style) {
        case TextStyle::screenTitle:
            return {34, FontWeight::semibold, FontDesign::serif};
        case TextStyle::sectionTitle:
            return {16, FontWeight::semibold, FontDesign::serif};
        case TextStyle::body:
            return {14, FontWeight::regular, FontDesign::serif};
        case TextStyle::bodyEmphasis:
            return {14, FontWeight::medium, FontDesign::serif};
        case TextStyle::secondary:
            return {12, FontWeight::regular, FontDesign::serif};
        case TextStyle::caption:
            return {11, FontWeight::regular, FontDesign::serif};
        case TextStyle::metric:
            return {28, FontWeight::medium, FontDesign::monospaced};
        case TextStyle::timer:
            return {20, FontWeight::medium, FontDesign::monospaced};
    }
    // Reached only by a value outside the enumerators, which then looks like body. Leaving out a
    // default label lets compilers warn when a new style has no case.
    return {14, FontWeight::regular, FontDesign::serif};
}

}  // namespace orvane
