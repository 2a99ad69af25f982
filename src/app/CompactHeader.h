#pragma once

#include <QWidget>

#include <functional>

#include "features/shell/RootDestination.h"

class QMenu;

namespace orvane {

class PlainLabel;
class ProfileCrestButton;

// The one-line header of the narrow layout: the brand mark opening the
// destination menu, the selected destination's title and the profile crest.
class CompactHeader : public QWidget {
    Q_OBJECT
public:
    using Navigate = std::function<void(RootDestination)>;

    explicit CompactHeader(Navigate navigate, QWidget* parent = nullptr);

    void setSelection(RootDestination selection);
    void setProfileDisplayName(const QString& displayName);
    QString title() const;
    ProfileCrestButton* crestButton() const { return crest_; }

    // Fills the destination menu: every destination but Settings, in order.
    void populateMenu(QMenu& menu);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void openMenu();

    Navigate navigate_;
    QWidget* menuButton_;
    PlainLabel* title_;
    ProfileCrestButton* crest_;
};

}  // namespace orvane
