#pragma once

#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "features/palette/PaletteIndex.h"
#include "features/palette/PaletteModel.h"
#include "features/shell/RootDestination.h"
#include "foundation/Signal.h"

class QLineEdit;
class QScrollArea;
class QLabel;

namespace orvane {

class ExportDialogs;
class PaletteResultList;
class UserDefaults;

// The command palette laid over the main window: a scrim over the whole
// parent and the centred panel with the search field and the ranked rows.
class CommandPaletteView : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<Instant()>;

    CommandPaletteView(PaletteModel& model, UserDefaults& defaults, ExportDialogs& dialogs, QWidget* parent);
    ~CommandPaletteView() override;

    // Shows the palette afresh: empty query, first row selected, caret in the field.
    void present();
    // Hides it and, when it was showing, tells the model it is no longer presented.
    void dismiss();

    QLineEdit* searchField() const { return field_; }
    PaletteResultList* resultList() const { return list_; }
    // The line shown instead of rows while a search runs or found nothing.
    QLabel* emptyLine() const { return empty_; }
    // Whether the content search for the text in the field has yet to answer.
    bool isSearching() const { return searchPending_; }
    std::ptrdiff_t selectedIndex() const;
    // The panel's rectangle in this widget.
    QRect panelRect() const;
    // The clock that names and stamps an export; tests fix it.
    void setClock(Clock clock);

Q_SIGNALS:
    void navigateRequested(RootDestination destination);
    void miniPanelToggleRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    class CommandTarget;

    void refreshResults();
    void startContentSearch();
    void contentSearchFinished(std::uint64_t generation, std::vector<GameSearchResult> hits);
    void select(std::ptrdiff_t index);
    void runSelected();
    void runRow(std::size_t index);
    // The panel with its soft shadow, drawn once per theme and pixel ratio.
    const QPixmap& panelPicture(bool dark);

    PaletteModel& model_;
    std::unique_ptr<CommandTarget> target_;
    QWidget* panel_ = nullptr;
    QLineEdit* field_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    PaletteResultList* list_ = nullptr;
    QLabel* empty_ = nullptr;
    // The content search's hits for the text in the field; a newer search
    // drops an older one's answer.
    std::vector<GameSearchResult> hits_;
    // The model's rows, folded for matching once per change of its lists.
    PaletteIndex index_;
    bool indexStale_ = true;
    std::uint64_t searchGeneration_ = 0;
    bool searchPending_ = false;
    Clock clock_;
    SignalConnection sourcesChanged_;
    QPixmap panelPicture_;
    bool panelPictureDark_ = false;
};

}  // namespace orvane
