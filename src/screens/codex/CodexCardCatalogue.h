#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/codex/CodexLibraryContent.h"
#include "records/content/GameBoss.h"
#include "records/content/GameItem.h"
#include "screens/codex/CodexCardListModel.h"

namespace orvane {

// The Library's item and boss cards, made once per catalogue and kept by the
// window: making the cards and the search index of thousands of items was
// most of what opening the Library cost, each time it opened.
class CodexCardCatalogue {
public:
    template <typename Card>
    struct Made {
        std::vector<Card> cards;
        // Changes each time the cards are made again.
        std::uint64_t generation = 0;
    };

    // A catalogue's slugs and names: comparing those costs a fraction of making the cards.
    struct Source {
        std::vector<std::pair<std::string, std::string>> entries;
        template <typename Entry>
        bool madeFrom(const std::vector<Entry>& list) const;
        template <typename Entry>
        void remember(const std::vector<Entry>& list);
    };

    // One catalogue's cards and index made away from the window (they take
    // tens of milliseconds for fifteen thousand items), to be adopted on its thread.
    struct Prepared {
        Source itemSource;
        std::vector<CodexCard> items;
        CodexLibraryContent::ItemSearchIndex itemIndex;
        Source bossSource;
        std::vector<CodexCard> bosses;
    };
    // Safe on any thread: reads only its arguments.
    static Prepared prepare(const std::vector<GameItem>& items, const std::vector<GameBoss>& bosses);
    enum class Adoption { adopted, alreadyMade, stale };
    // Takes cards prepared from `items` and `bosses` (the catalogue now) in
    // place of cards not made yet or made from another catalogue.
    Adoption adopt(Prepared prepared, const std::vector<GameItem>& items, const std::vector<GameBoss>& bosses);

    // The cards of `items`, made again only when the catalogue changed.
    const Made<CodexCard>& items(const std::vector<GameItem>& items);
    const Made<CodexCard>& bosses(const std::vector<GameBoss>& bosses);
    // The item search index of the cards last made.
    const CodexLibraryContent::ItemSearchIndex& itemIndex() const { return itemIndex_; }

private:
    Source itemSource_;
    Source bossSource_;
    Made<CodexCard> items_;
    Made<CodexCard> bosses_;
    CodexLibraryContent::ItemSearchIndex itemIndex_;
    std::uint64_t generations_ = 0;
};

}  // namespace orvane
