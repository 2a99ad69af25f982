#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

#include "records/money/RankedMoneyMethod.h"

namespace orvane {

// What one method card shows, as display text.
struct MoneyMethodCardTexts {
    QString name;
    QString band;       // "250K/hr – 1.2M/hr"
    QString intensity;  // "Low"
    bool ironmanOk = false;
    QString category;
    QString sessionLength;  // "· ~45m session"; empty without minutes
    // Missing requirements show "Missing" over the shortfalls; otherwise one line.
    bool missing = false;
    bool met = false;
    QString eligibility;
    QStringList shortfalls;
    QString personal;  // empty without a personal summary
    double opacity = 1.0;

    bool operator==(const MoneyMethodCardTexts&) const = default;
};

// The ranked methods the page's filters keep, one row each; the card
// delegate paints them. Rows are values only.
class MoneyMethodListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { slugRole = Qt::UserRole + 1, wikiURLRole };

    using QAbstractListModel::QAbstractListModel;

    // Resets only when the methods differ from those shown.
    void setMethods(std::vector<RankedMoneyMethod> methods);
    const std::vector<RankedMoneyMethod>& methods() const { return methods_; }
    const RankedMoneyMethod& method(int row) const { return methods_[static_cast<std::size_t>(row)]; }
    const MoneyMethodCardTexts& texts(int row) const { return texts_[static_cast<std::size_t>(row)]; }

    static MoneyMethodCardTexts textsFor(const RankedMoneyMethod& ranked);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<RankedMoneyMethod> methods_;
    std::vector<MoneyMethodCardTexts> texts_;
};

}  // namespace orvane
