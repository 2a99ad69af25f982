#pragma once

namespace orvane {

// The application's text styles, in declaration order.
enum class TextStyle { screenTitle, sectionTitle, body, bodyEmphasis, secondary, caption, metric, timer };

enum class FontWeight { regular, medium, semibold };
enum class FontDesign { serif, monospaced };

struct TextStyleFont {
    double pointSize;
    FontWeight weight;
    FontDesign design;
};

TextStyleFont textStyleFont(TextStyle style);

}  // namespace orvane
