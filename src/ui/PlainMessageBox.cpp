#include "ui/PlainMessageBox.h"

#include <QLabel>
#include <QMessageBox>

namespace orvane {

void PlainMessageBox::setTexts(QMessageBox& box, const QString& text, const QString& informativeText) {
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setInformativeText(informativeText);
    // QMessageBox gives its format to the main label only; the informative
    // label guesses rich text, so every label it holds is set plain here.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
    }
}

}  // namespace orvane
