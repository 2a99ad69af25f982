#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace orvane {

// Pieces the item and boss sheets share.
class CodexSheetParts {
public:
    // Icon (72) beside the name and one secondary line.
    static QWidget* header(const std::optional<std::vector<std::uint8_t>>& icon, const QString& name,
                           const QString& wikiURL, const QString& line, QWidget* parent);
    // Label, space, value in tabular digits.
    static QWidget* detailRow(const QString& label, const QString& value, QWidget* parent);
    // A trailing "Done" that closes `sheet`.
    static QWidget* doneRow(QWidget* sheet);
};

}  // namespace orvane
