#pragma once

#include <QObject>
#include <QPointer>

namespace orvane {

class MiniPanelModel;
class MiniPanelView;
class MiniPanelWindow;
class UserDefaults;

// Owns the floating mini panel: made by the first attach, hidden until the
// first toggle, its size and place kept in the user defaults.
class MiniPanelController : public QObject {
    Q_OBJECT
public:
    explicit MiniPanelController(UserDefaults& defaults, QObject* parent = nullptr);
    ~MiniPanelController() override;

    // Makes the panel once, then gives it fresh content over the model.
    void attach(MiniPanelModel& model);
    // Shows a hidden panel without activating it, hides a shown one; does
    // nothing before the first attach.
    void toggle();

    // Whether the last toggle showed the panel; closing it with the window
    // button clears it too.
    bool isVisible() const { return visible_; }
    MiniPanelWindow* panel() const { return panel_; }
    MiniPanelView* view() const;

Q_SIGNALS:
    void visibilityChanged(bool visible);

private:
    void setVisible(bool visible);

    UserDefaults& defaults_;
    QPointer<MiniPanelWindow> panel_;
    bool visible_ = false;
};

}  // namespace orvane
