#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "foundation/Signal.h"
#include "records/content/RecommendationStyle.h"
#include "records/money/MoneyMethodFilters.h"
#include "records/money/RankedMoneyMethod.h"

class QBoxLayout;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace orvane {

class MoneyMakingToolModel;
class MoneyMethodGridView;
class MoneyMethodDetailSheet;
class OrvaneDropdown;

// The Tools tab's money-making page: the methods ranked for the profile
// under the page's own filters, as painted cards in one to three columns
// (a filter change creates no widget), and the detail sheet of a tapped
// method. The filters live and die with the page.
class MoneyMakingView : public QWidget {
    Q_OBJECT
public:
    // Below this width the filter controls stand one above the other.
    static constexpr int filtersRowWidth = 900;

    explicit MoneyMakingView(MoneyMakingToolModel& model, QWidget* parent = nullptr);
    ~MoneyMakingView() override;

    const MoneyMethodFilters& filters() const { return filters_; }
    void setFilters(MoneyMethodFilters filters);
    // Re-ranks and redraws; what the model's announcement runs.
    void refresh();
    int columnCount() const { return columns_; }
    // The methods the filters keep, in the order shown.
    const std::vector<RankedMoneyMethod>& shownMethods() const { return ranked_; }
    MoneyMethodGridView* methodGrid() const { return grid_; }
    void openDetail(const RankedMoneyMethod& ranked);
    MoneyMethodDetailSheet* detailSheet() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyIronmanRule();
    // The category filter over `categories_`, reporting its picks.
    OrvaneDropdown* makeCategoryDropdown();
    void rebuildCategoryOptions(const std::vector<std::string>& categories);
    void syncControls();

    MoneyMakingToolModel& model_;
    MoneyMethodFilters filters_;
    bool wasIronman_ = false;
    int columns_ = 1;
    std::vector<RankedMoneyMethod> ranked_;
    bool rankedShown_ = false;
    std::vector<std::string> categories_;
    std::optional<RecommendationStyle> shownStyle_;

    QScrollArea* scroll_ = nullptr;
    QWidget* column_ = nullptr;
    QLabel* counts_ = nullptr;
    QHBoxLayout* badgeSlot_ = nullptr;
    QWidget* filtersDetailSlot_ = nullptr;
    QBoxLayout* controls_ = nullptr;
    OrvaneDropdown* intensity_ = nullptr;
    OrvaneDropdown* category_ = nullptr;
    OrvaneDropdown* sort_ = nullptr;
    QCheckBox* ironman_ = nullptr;
    QWidget* ironmanNote_ = nullptr;
    QWidget* sortNote_ = nullptr;
    QWidget* empty_ = nullptr;
    MoneyMethodGridView* grid_ = nullptr;
    QPointer<MoneyMethodDetailSheet> sheet_;
    SignalConnection changed_;
};

}  // namespace orvane
