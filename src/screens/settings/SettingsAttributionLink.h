#pragma once

#include <QAbstractButton>

namespace orvane {

class OrvanePanel;

// The panel that opens the credits: the whole plate is the click target.
class SettingsAttributionLink : public QAbstractButton {
    Q_OBJECT
public:
    explicit SettingsAttributionLink(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OrvanePanel* panel_;
};

}  // namespace orvane
