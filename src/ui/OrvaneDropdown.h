#pragma once

#include <QStringList>
#include <QWidget>

class QMenu;

namespace orvane {

class DropdownField;

// Picks one option from a pop-up menu drawn as a cut-corner field, with an
// optional title on its left. Options are shown by their labels; the
// selection may be a value outside the options, shown by its own label.
class OrvaneDropdown : public QWidget {
    Q_OBJECT
public:
    // controlWidth 0 lets the field stretch; labelWidth 0 keeps the title's own width.
    OrvaneDropdown(const QString& title, const QStringList& options, const QString& selection, int controlWidth = 0,
                   int labelWidth = 0, QWidget* parent = nullptr);

    QString selection() const { return selection_; }
    // Selects the first option with this label, or shows a value outside them.
    void setSelection(const QString& selection);
    // The chosen option by position, so one of two equal labels is the one
    // checked; -1 for a value outside the options.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    QStringList options() const { return options_; }

    // Fills a menu as it opens now: one entry per option, in order, the
    // selected one checked; picking an entry sets the selection.
    void populateMenu(QMenu& menu);

Q_SIGNALS:
    void selectionChanged(int index, const QString& selection);

private:
    void openMenu();
    void pick(int index);
    void refreshAccessibility();

    QString title_;
    QStringList options_;
    QString selection_;
    int selectedIndex_ = -1;
    DropdownField* field_;
};

}  // namespace orvane
