#pragma once

#include <QWidget>

#include "features/shell/RootDestination.h"

class QHBoxLayout;
class QLineEdit;
class QMenu;

namespace orvane {

class PlainLabel;
class ProfileCrestButton;

// The one-line header of the narrow layout: the brand mark opening the
// destination menu, the selected destination's title, the Library's search
// while the Library shows and the profile crest.
class CompactHeader : public QWidget {
    Q_OBJECT
public:
    explicit CompactHeader(QWidget* parent = nullptr);

    void setSelection(RootDestination selection);
    void setProfileDisplayName(const QString& displayName);
    QString title() const;
    ProfileCrestButton* crestButton() const { return crest_; }

    // Lends the window's search field room beside the title, with a clear
    // button, so a Library search never filters out of sight; null hides the
    // room again (the top bar takes its field back).
    void showSearchField(QLineEdit* field);
    QWidget* searchCapsule() const { return searchCapsule_; }

    // Fills the destination menu: every destination, in order. Settings is
    // here too: the narrow layout has no sidebar footer to reach it from.
    void populateMenu(QMenu& menu);

Q_SIGNALS:
    void navigateRequested(RootDestination destination);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void openMenu();

    QWidget* menuButton_;
    PlainLabel* title_;
    QWidget* searchCapsule_;
    QHBoxLayout* searchRow_;
    ProfileCrestButton* crest_;
};

}  // namespace orvane
