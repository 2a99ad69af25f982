#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

#include "arena/ArenaPixelScale.h"
#include "arena/ArenaSpriteLibrary.h"
#include "features/practice/OrbRule.h"

namespace orvane {

// What the status orbs show; the drill screen fills it from the player.
struct OrbsPanelValues {
    std::int64_t hp = 0;
    std::int64_t maxHP = 1;
    std::int64_t prayerPoints = 0;
    std::int64_t maxPrayerPoints = 1;
    // Per cent.
    std::int64_t runEnergy = 100;
    std::int64_t specialAttack = 100;
    bool quickPrayersOn = false;
    bool running = false;
};

// The clickable part of the Prayer and Run energy orbs; it paints nothing of
// its own, the row beneath draws the orb.
class OrbToggleButton final : public QAbstractButton {
public:
    explicit OrbToggleButton(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::NoFocus); }

protected:
    void paintEvent(QPaintEvent*) override {}
};

// One orb row: the number, right-aligned, then the orb with its drain shade
// and, when it is a lit toggle, the gold ring.
class OrbRowWidget final : public QWidget {
public:
    OrbRowWidget(std::optional<QImage> sprite, int scale, double drainOpacity, QWidget* parent);

    void setReading(OrbReading reading, bool ringed);
    QRect orbRect() const;
    bool ringed() const { return ringed_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QImage> sprite_;
    int scale_;
    double drainOpacity_;
    OrbReading reading_;
    bool ringed_ = false;
};

// The game-style status corner: hitpoints, prayer, run energy and special
// attack orbs beside the minimap frame and compass. A pure view of the values
// it is given; its two toggles call the owner back.
class OrbsPanel final : public QWidget {
public:
    enum class Orb { hitpoints, prayer, runEnergy, specialAttack };

    // `library` null means the shared one.
    explicit OrbsPanel(ArenaSpriteLibrary* library = nullptr, int scale = defaultArenaPixelScale,
                       double compassTopInset = 8, double drainOpacity = 0.5, QWidget* parent = nullptr);

    void setValues(const OrbsPanelValues& values);
    // An empty action leaves the orb a plain picture.
    void setQuickPrayerToggle(std::function<void()> action);
    void setRunToggle(std::function<void()> action);

    QString unavailableMessage() const { return unavailable_; }
    OrbRowWidget* row(Orb orb) const { return rows_[static_cast<std::size_t>(orb)]; }
    // The orb's button, or null while it has no action.
    OrbToggleButton* toggle(Orb orb) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void refreshOrb(Orb orb);

    ArenaSpriteLibrary& library_;
    int scale_;
    double compassTopInset_;
    double drainOpacity_;
    OrbsPanelValues values_;
    std::function<void()> quickPrayerAction_;
    std::function<void()> runAction_;
    std::array<OrbRowWidget*, 4> rows_{};
    OrbToggleButton* prayerButton_ = nullptr;
    OrbToggleButton* runButton_ = nullptr;
    std::optional<QImage> frame_;
    std::optional<QImage> compass_;
    QRect chrome_;
    QString unavailable_;
};

}  // namespace orvane
