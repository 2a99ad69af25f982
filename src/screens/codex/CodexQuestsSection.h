#pragma once

#include <QListView>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "foundation/Signal.h"
#include "records/content/GameQuest.h"
#include "ui/OrvaneEmptyState.h"

class QCheckBox;
class QLineEdit;
class QVBoxLayout;

namespace orvane {

class CodexLibraryModel;
class CodexQuestListModel;
class PlainLabel;

// The quest list: focusable, Up and Down move the selection, Space toggles
// the selected quest; any other key (every key on an empty list) passes on.
// One list view painted by the quest delegate, so filtering creates no widgets.
class CodexQuestList : public QListView {
    Q_OBJECT
public:
    explicit CodexQuestList(QWidget* parent = nullptr);

Q_SIGNALS:
    void keyPressed(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The quests section: "Quests c/n", "Eligible now", the filter and one card
// per quest with its completion box, subtitle, source badge and wiki button.
// Its filter, switch and selection live as long as the page.
class CodexQuestsSection : public QWidget {
    Q_OBJECT
public:
    explicit CodexQuestsSection(CodexLibraryModel& model, QWidget* parent = nullptr);
    ~CodexQuestsSection() override;

    const std::vector<GameQuest>& shownQuests() const { return shown_; }
    std::int64_t selectedIndex() const { return selected_; }
    void setSelectedIndex(std::int64_t index);
    QLineEdit* filterField() const { return filter_; }
    QCheckBox* eligibleSwitch() const { return eligible_; }
    PlainLabel* header() const { return header_; }
    // Null while no quest is shown.
    CodexQuestList* list() const { return shown_.empty() ? nullptr : list_; }
    CodexQuestListModel* rows() const { return rows_; }
    // Null while the list shows.
    QWidget* emptyState() const { return shown_.empty() ? empty_ : nullptr; }

Q_SIGNALS:
    // A completion box or Space asked for a toggle.
    void toggled();

public Q_SLOTS:
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void handleKey(QKeyEvent* event);
    void toggle(const std::string& slug);
    void markSelection();
    void showEmptyText();

    CodexLibraryModel& model_;
    std::vector<GameQuest> shown_;
    std::int64_t selected_ = 0;
    PlainLabel* header_ = nullptr;
    QCheckBox* eligible_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QVBoxLayout* emptySlot_ = nullptr;
    OrvaneEmptyState* empty_ = nullptr;
    CodexQuestList* list_ = nullptr;
    CodexQuestListModel* rows_ = nullptr;
    bool emptyEligible_ = false;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
