#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

#include "features/codex/CAPlannerScreenContent.h"
#include "foundation/Signal.h"
#include "records/content/GameSearchResult.h"

class QLabel;
class QLineEdit;
class QListView;
class QVBoxLayout;

namespace orvane {

class CAPlannerScreenModel;
class CAPlannerTaskDelegate;
class CAPlannerTaskListModel;
class OrvaneDropdown;
class OrvaneSectionHeader;

// The combat-achievement points planner: sync line, points, reward ladder,
// what-if line, filters with the content search, and the tasks by boss with
// their completion toggles. It keeps no state of its own but the search in
// flight: filters and text live in the shared planner model.
class CAPlannerView : public QWidget {
    Q_OBJECT
public:
    CAPlannerView(CAPlannerScreenModel& model, bool showsScreenChrome, QWidget* parent = nullptr);
    ~CAPlannerView() override;
    // The Tools tab's form: with the title block, inside a vertical scroll area.
    static QWidget* inScrollArea(CAPlannerScreenModel& model, QWidget* parent = nullptr);

    const CAPlannerScreenContent& content() const { return content_; }
    QListView* taskList() const { return list_; }
    CAPlannerTaskListModel* taskModel() const { return taskModel_; }
    CAPlannerTaskDelegate* taskDelegate() const { return delegate_; }
    // The four dropdowns: Tier, Type, Boss, Status.
    std::vector<OrvaneDropdown*> dropdowns() const;
    // The banner of the model's note on a toggle made here; null while none is shown.
    QWidget* issueBanner() const { return banner_; }
    // Whether the search for the current text has yet to answer.
    bool isSearching() const { return answeredGeneration_ != searchGeneration_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitFilters(int width);
    void refresh();
    void refreshSummary();
    void refreshFilters();
    void refreshTasks();
    void refreshBanner();
    void startSearch();
    void searchFinished(std::uint64_t generation, const std::vector<GameSearchResult>& hits);
    void toggle(const QString& taskID);
    OrvaneDropdown* makeDropdown(const QString& title, const std::vector<CAPlannerScreenContent::Option>& options,
                                 const std::optional<std::string>& selected, int controlWidth, int labelWidth,
                                 int slot);

    CAPlannerScreenModel& model_;
    CAPlannerScreenContent content_;
    bool hasContent_ = false;

    QVBoxLayout* column_ = nullptr;
    QWidget* bannerHost_ = nullptr;
    QWidget* banner_ = nullptr;
    QLabel* syncLine_ = nullptr;
    QWidget* pointsPanel_ = nullptr;
    QWidget* ladderPanel_ = nullptr;
    QLabel* whatIf_ = nullptr;
    QVBoxLayout* filtersLayout_ = nullptr;
    QWidget* filtersHeader_ = nullptr;
    OrvaneSectionHeader* filtersTitle_ = nullptr;
    QLineEdit* search_ = nullptr;
    QWidget* dropdownRow_ = nullptr;
    std::vector<OrvaneDropdown*> dropdowns_;
    QVBoxLayout* tasksLayout_ = nullptr;
    QWidget* tasksHeader_ = nullptr;
    OrvaneSectionHeader* tasksTitle_ = nullptr;
    QLabel* emptyTasks_ = nullptr;
    QListView* list_ = nullptr;
    CAPlannerTaskListModel* taskModel_ = nullptr;
    CAPlannerTaskDelegate* delegate_ = nullptr;

    // Each search carries a number; hits of an older text are dropped.
    std::uint64_t searchGeneration_ = 0;
    std::uint64_t answeredGeneration_ = 0;
    // The model's note is shown only after a toggle made on this screen.
    bool toggledHere_ = false;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
