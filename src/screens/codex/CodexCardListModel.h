#pragma once

#include <QAbstractListModel>
#include <QByteArray>

#include <cstddef>
#include <optional>
#include <vector>

namespace orvane {

// One card of the item or boss grid.
struct CodexCard {
    QString key;
    QString name;
    QString line;
    QString symbol;
    std::optional<QByteArray> icon;
    // Without an icon: the wiki page whose picture stands in, and the glyph
    // shown until it comes (or when it never does).
    QString pictureTitle = {};
    QString placeholder = QStringLiteral("shippingbox");
};

// The item or boss cards as one list, and the rows a search keeps; the
// delegate paints them. A search changes only the rows, never the cards.
class CodexCardListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { lineRole = Qt::UserRole + 1, symbolRole, iconRole, keyRole, pictureTitleRole, placeholderRole };

    using QAbstractListModel::QAbstractListModel;

    // Every card, all shown.
    void setCards(std::vector<CodexCard> cards);
    // The positions in `cards()` of the cards to show, in order.
    void setRows(std::vector<std::size_t> rows);
    const std::vector<CodexCard>& cards() const { return cards_; }
    const CodexCard& card(int row) const { return cards_[rows_[static_cast<std::size_t>(row)]]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<CodexCard> cards_;
    std::vector<std::size_t> rows_;
};

}  // namespace orvane
