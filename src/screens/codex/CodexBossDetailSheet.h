#pragma once

#include <QDialog>

#include "features/codex/CodexDetailSheetText.h"
#include "records/content/GameBoss.h"
#include "screens/codex/CodexBossLesson.h"
#include "screens/teaching/TeachingLinkOpener.h"

class QVBoxLayout;

namespace orvane {

class CodexLibraryModel;
class CodexSegmentedPicker;

// One boss in two tabs: Overview (kill count, dry streak, readiness, wiki,
// notes) and Learn (mechanic lessons, the boss's guide, readiness). Opens on
// Overview every time it is made.
class CodexBossDetailSheet : public QDialog {
    Q_OBJECT
public:
    CodexBossDetailSheet(CodexLibraryModel& model, GameBoss boss, CodexBossLessons lessons = {},
                         TeachingLinkOpener opener = {}, QWidget* parent = nullptr);

    const GameBoss& boss() const { return boss_; }
    CodexBossDetailTab tab() const { return tab_; }
    void showTab(CodexBossDetailTab tab);
    CodexSegmentedPicker* tabPicker() const { return picker_; }
    // The shown tab's column.
    QWidget* tabContent() const { return content_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildOverview(QVBoxLayout* column);
    void buildLearn(QVBoxLayout* column);

    CodexLibraryModel& model_;
    GameBoss boss_;
    CodexBossLessons lessons_;
    TeachingLinkOpener opener_;
    CodexBossDetailTab tab_ = CodexBossDetailTab::overview;
    CodexSegmentedPicker* picker_ = nullptr;
    QWidget* scroll_ = nullptr;
    QWidget* content_ = nullptr;
};

}  // namespace orvane
