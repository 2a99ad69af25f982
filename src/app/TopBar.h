#pragma once

#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLineEdit;

namespace orvane {

class ProfileCrestButton;

// The strip over the wide layout's content: the global search field, then
// the command palette, mini panel and notifications buttons and the profile
// crest. It owns no state: the search text stays in its field, which lives
// as long as the window, so it survives every layout switch.
class TopBar : public QWidget {
    Q_OBJECT
public:
    explicit TopBar(QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    // Takes the field back after the narrow header held it.
    void restoreSearchField();
    ProfileCrestButton* crestButton() const { return crest_; }
    bool showsNotifications() const;
    void setProfileDisplayName(const QString& displayName);

    // The key sequence texts as the desktop writes them ("Ctrl+K").
    static QString nativeShortcutText(const QKeySequence& sequence);

Q_SIGNALS:
    void searchSubmitted();
    void commandPaletteRequested();
    void miniPanelToggleRequested();
    void profileRequested();

private:
    void toggleNotifications();

    QLineEdit* search_;
    QHBoxLayout* capsuleRow_;
    ProfileCrestButton* crest_;
    QFrame* notifications_;
    QWidget* notificationsButton_;
};

}  // namespace orvane
