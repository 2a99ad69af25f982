#pragma once

#include <QAbstractListModel>
#include <QByteArray>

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

// The item or boss cards as one list; the delegate paints them.
class CodexCardListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { lineRole = Qt::UserRole + 1, symbolRole, iconRole, keyRole, pictureTitleRole, placeholderRole };

    using QAbstractListModel::QAbstractListModel;

    void setCards(std::vector<CodexCard> cards);
    const std::vector<CodexCard>& cards() const { return cards_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<CodexCard> cards_;
};

}  // namespace orvane
