#pragma once

#include <QString>

class QMessageBox;

namespace orvane {

// A message box's texts as plain text. QMessageBox guesses rich text, and its
// informative label never takes the box's own format.
class PlainMessageBox {
public:
    static void setTexts(QMessageBox& box, const QString& text, const QString& informativeText = {});

    PlainMessageBox() = delete;
};

}  // namespace orvane
