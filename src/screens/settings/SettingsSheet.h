#pragma once

#include <QDialog>

class QLineEdit;

namespace orvane {

// A window-modal sheet of the Settings page: the opener's scheme, the
// material background with a hairline edge, and fields in the kit's colours.
class SettingsSheet : public QDialog {
    Q_OBJECT
public:
    SettingsSheet(int width, QWidget* parent);

protected:
    // A text field with its placeholder, also its accessible name.
    QLineEdit* field(const QString& text, const QString& placeholder);
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvane
