#pragma once

#include <QAbstractButton>

#include <cstdint>
#include <optional>
#include <vector>

#include "records/content/ItemCatalogEntry.h"

namespace orvane {

class LocalizedFormatter;

// One catalogue match of the add-item sheet: icon, name, buy limit and,
// for an item already watched, "Watching" with the line disabled.
class WatchlistCatalogResultRow : public QAbstractButton {
    Q_OBJECT
public:
    WatchlistCatalogResultRow(const ItemCatalogEntry& entry, const std::optional<std::vector<std::uint8_t>>& icon,
                              bool watched, const LocalizedFormatter& formatter, QWidget* parent = nullptr);

    std::int64_t itemID() const { return itemID_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::int64_t itemID_;
    bool hovered_ = false;
};

}  // namespace orvane
