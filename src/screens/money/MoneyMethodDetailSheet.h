#pragma once

#include <QDialog>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/money/MethodSessionStat.h"
#include "records/money/RankedMoneyMethod.h"
#include "records/prices/CachedPrice.h"

class QVBoxLayout;

namespace orvane {

class MoneyMakingToolModel;

// Everything known about one money-making method: band, requirements, steps,
// its hourly inputs and outputs at cached prices, the estimate, the player's
// own history and the wiki guide. Each time it shows it loads the items'
// prices (never forced), then the method's sessions; what arrives after it
// closed is dropped.
class MoneyMethodDetailSheet : public QDialog {
    Q_OBJECT
public:
    MoneyMethodDetailSheet(MoneyMakingToolModel& model, RankedMoneyMethod ranked, QWidget* parent = nullptr);

    const RankedMoneyMethod& ranked() const { return ranked_; }
    const std::optional<std::string>& priceIssue() const { return priceIssue_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void loadDetailData();
    void pricesLoaded(std::uint64_t generation, std::map<std::int64_t, CachedPrice> prices);
    void priceLoadFailed(std::uint64_t generation, std::string issue);
    void sessionsLoaded(std::uint64_t generation, std::vector<MethodSessionStat> stats);
    void rebuild();
    QWidget* makeHeader();
    QWidget* makeEligibility();
    QWidget* makeSteps(const MoneyMethodDetail& detail);
    QWidget* makeIO(const MoneyMethodDetail& detail);
    QWidget* makeIOTable(const QString& title, const std::vector<MoneyMethodIOLine>& lines, bool sellSide);
    QWidget* makeHistory();
    QWidget* makeWiki();

    MoneyMakingToolModel& model_;
    RankedMoneyMethod ranked_;
    std::map<std::int64_t, CachedPrice> ioPrices_;
    std::vector<MethodSessionStat> personalStats_;
    std::optional<std::string> priceIssue_;
    std::uint64_t generation_ = 0;
    QVBoxLayout* column_ = nullptr;
    QWidget* content_ = nullptr;
};

}  // namespace orvane
