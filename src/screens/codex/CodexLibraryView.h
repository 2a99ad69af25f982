#pragma once

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/codex/CodexLibraryContent.h"
#include "features/codex/CodexLibrarySection.h"
#include "foundation/Signal.h"
#include "records/content/GameBoss.h"
#include "records/content/GameItem.h"
#include "records/content/GameSearchResult.h"
#include "screens/codex/CodexBossDetailSheet.h"
#include "screens/codex/CodexBossLesson.h"
#include "screens/codex/CodexCardCatalogue.h"
#include "screens/codex/CodexItemDetailSheet.h"
#include "screens/teaching/TeachingLinkOpener.h"

class QLabel;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

namespace orvane {

class ClueLibrarySectionView;
class CodexCardGridView;
class LibraryPictureSource;
class CodexDiariesSection;
class CodexLibraryModel;
class CodexQuestsSection;
class CodexSegmentedPicker;
class GuideLibrarySectionView;

// The "codex" destination: items and bosses as card grids filtered by the
// content search, the quests and diaries checklists, the planner and the
// teaching sections, and the item and boss sheets. The search text is the
// window's (the field outlives the page); everything else starts afresh.
class CodexLibraryView : public QWidget {
    Q_OBJECT
public:
    // `cards` outlives the page (the window keeps it), so opening the Library
    // again makes no card; without one the page makes its own.
    CodexLibraryView(CodexLibraryModel& model, QLineEdit* searchField, CodexBossLessons lessons = {},
                     TeachingLinkOpener opener = {}, std::shared_ptr<CodexCardCatalogue> cards = {},
                     QWidget* parent = nullptr);
    ~CodexLibraryView() override;

    CodexLibrarySection section() const { return section_; }
    void setSection(CodexLibrarySection section);

    // The entries the grids show, in order.
    std::vector<GameItem> shownItems() const;
    std::vector<GameBoss> shownBosses() const;
    CodexSegmentedPicker* sectionPicker() const { return picker_; }
    QLabel* footer() const { return footer_; }
    // Null while not shown.
    QWidget* launchBanner() const { return launchBanner_; }
    QWidget* issueBanner() const { return issueBanner_; }
    QWidget* loadingView() const { return loading_; }
    CodexCardGridView* itemGrid() const { return itemGrid_; }
    CodexCardGridView* bossGrid() const { return bossGrid_; }
    LibraryPictureSource* pictureSource() const { return pictures_; }
    // The "No items match" / "No bosses match" states; null while cards show.
    QWidget* itemsEmptyState() const { return itemsEmpty_; }
    QWidget* bossesEmptyState() const { return bossesEmpty_; }
    // A section's widget once it was first shown; null before.
    QWidget* sectionWidget(CodexLibrarySection section) const;
    CodexQuestsSection* questsSection() const;
    CodexDiariesSection* diariesSection() const;

    // The number of the last search started, and of the last whose hits were applied.
    std::uint64_t startedSearch() const { return searchGeneration_; }
    std::uint64_t answeredSearch() const { return answeredGeneration_; }

    void openItem(const GameItem& item);
    void openBoss(const GameBoss& boss);
    CodexItemDetailSheet* itemSheet() const { return itemSheet_; }
    CodexBossDetailSheet* bossSheet() const { return bossSheet_; }

private:
    void refresh();
    void refreshHeader();
    void refreshBanners();
    void refreshGrids();
    // Makes the cards again when the catalogue changed.
    void refreshCards();
    void refreshGridsIfShown();
    void showSectionContent();
    QWidget* makeSection(CodexLibrarySection section);
    void searchTextChanged();
    void startSearch();
    void searchFinished(std::uint64_t generation, std::vector<GameSearchResult> hits);
    void handleRequest();
    QString searchText() const;

    CodexLibraryModel& model_;
    LibraryPictureSource* pictures_ = nullptr;
    QPointer<QLineEdit> searchField_;
    QString originalPrompt_;
    CodexBossLessons lessons_;
    TeachingLinkOpener opener_;
    CodexLibrarySection section_ = CodexLibrarySection::items;
    std::vector<GameSearchResult> hits_;
    std::shared_ptr<CodexCardCatalogue> cards_;
    // The generation of the catalogue's cards each grid holds.
    std::uint64_t itemCardsShown_ = 0;
    std::uint64_t bossCardsShown_ = 0;
    std::size_t itemCardCount_ = 0;
    std::size_t bossCardCount_ = 0;
    std::vector<std::size_t> itemRows_;
    // Set while the grids have not followed the text (another section shows).
    bool gridsStale_ = false;
    std::vector<std::size_t> bossRows_;

    QWidget* headerBadgeSlot_ = nullptr;
    CodexSegmentedPicker* picker_ = nullptr;
    QVBoxLayout* bannerSlot_ = nullptr;
    QWidget* launchBanner_ = nullptr;
    QWidget* issueBanner_ = nullptr;
    QWidget* loading_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    std::array<QWidget*, 8> sections_{};
    CodexCardGridView* itemGrid_ = nullptr;
    CodexCardGridView* bossGrid_ = nullptr;
    QWidget* itemsEmpty_ = nullptr;
    QWidget* bossesEmpty_ = nullptr;
    GuideLibrarySectionView* guides_ = nullptr;
    ClueLibrarySectionView* clues_ = nullptr;
    QLabel* footer_ = nullptr;
    QPointer<CodexItemDetailSheet> itemSheet_;
    QPointer<CodexBossDetailSheet> bossSheet_;

    // Each search carries a number; hits of an older text are dropped.
    std::uint64_t searchGeneration_ = 0;
    std::uint64_t answeredGeneration_ = 0;
    // The model's note is shown only after a toggle made on this page.
    bool toggledHere_ = false;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
