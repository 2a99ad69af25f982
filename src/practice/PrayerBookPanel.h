#pragma once

#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "arena/ArenaPixelScale.h"
#include "arena/ArenaSpriteLibrary.h"
#include "features/practice/PrayerBookLayout.h"
#include "features/practice/StandardPrayerBook.h"
#include "foundation/Signal.h"
#include "practice/PixelTooltip.h"
#include "sim/DrillSessionModel.h"

namespace orvane {

class PrayerBookPanel;

// One prayer of the book: the glow while lit, then its sprite or, without
// one, the first three letters of its name.
class PrayerCellButton final : public QAbstractButton {
public:
    PrayerCellButton(PrayerBookPanel& panel, PrayerDefinition prayer, std::optional<QImage> sprite, int scale,
                     QWidget* parent);

    const PrayerDefinition& prayer() const { return prayer_; }
    void setLit(bool lit);
    bool isLit() const { return lit_; }
    // The three letters shown without a sprite, else empty.
    QString fallbackText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    PrayerBookPanel& panel_;
    PrayerDefinition prayer_;
    std::optional<QImage> sprite_;
    int scale_;
    bool lit_ = false;
};

// The drill's prayer book in a five-column grid. The drill screen owns the two
// sets it shows and writes: the lit prayers and the lit prayers the drill
// ignores. A click lights or dims by the book's rule and, for a protection
// prayer, sets the drill's overhead; an overhead changed any other way is
// mirrored back into the lit set.
class PrayerBookPanel final : public QWidget {
public:
    // The sets and the session must outlive the panel; `library` null means the shared one.
    PrayerBookPanel(DrillSessionModel& session, PrayerSet& activePrayers, PrayerSet& nonOverheadDrainSet,
                    std::optional<int> explicitScale = std::nullopt, ArenaSpriteLibrary* library = nullptr,
                    int environmentScale = defaultArenaPixelScale, QWidget* parent = nullptr);
    ~PrayerBookPanel() override;

    // After the panel wrote the two sets.
    Signal<> setsChanged;

    QString unavailableMessage() const { return unavailable_; }
    PrayerCellButton* cell(const PrayerID& id) const;
    const PixelTooltip& tooltip() const { return *tooltip_; }
    QSize gridSize() const;

    void toggle(const PrayerDefinition& prayer);
    // The owner replaced the sets (a restarted drill): the cells follow them.
    void setsReplaced() { refreshCells(); }
    void hoverEntered(const PrayerID& id);
    void hoverLeft(const PrayerID& id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reconcileProtectionOverhead(JadPrayer overhead);
    void write(PrayerSet next);
    void refreshCells();
    void placeTooltip();

    DrillSessionModel& session_;
    PrayerSet& activePrayers_;
    PrayerSet& nonOverheadDrainSet_;
    ArenaSpriteLibrary& library_;
    int scale_;
    PrayerBookLayout layout_;
    std::vector<PrayerCellButton*> cells_;
    // Lives in the window, so it goes with the panel explicitly.
    QPointer<PixelTooltip> tooltip_;
    std::optional<PrayerID> hovered_;
    JadPrayer seenOverhead_;
    QString unavailable_;
    SignalConnection sessionChanged_;
};

}  // namespace orvane
