#pragma once

#include <QString>

class QWidget;

namespace orvane {

// Keeps the keyboard focus through a rebuild. Hiding a widget that holds the
// focus passes it along the focus chain, and a scroll area then scrolls to
// whatever takes it, often the top of the page. Made before the old widgets
// are hidden, this takes the focus out of them; `restoreIn` gives it to the
// new widget of the same name.
class RebuildFocus {
public:
    explicit RebuildFocus(const QWidget* old);

    void restoreIn(QWidget* fresh) const;

private:
    bool held_ = false;
    QString name_;
};

}  // namespace orvane
