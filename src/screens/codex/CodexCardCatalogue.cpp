/*
 * Turns the item and boss lists into cards and keeps them until a list's slugs, names or order
 * change. Cards come about in two ways: items() and bosses() make them on the spot, while
 * prepare() builds a bundle without touching any catalogue and adopt() moves in the parts still
 * needed. A remembered source decides whether cards can be reused, and one counter shared by both
 * lists stamps each making, with generation 0 meaning never made.
 */
#include "screens/codex/CodexCardCatalogue.h"

#include <algorithm>
#include <optional>

#include "features/codex/LibraryPictureGlyph.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// Copies the bytes, so a card does not depend on its record staying alive. A missing icon stays
// distinct from an empty one.
std::optional<QByteArray> catalogueIconBytes(const std::optional<std::vector<std::uint8_t>>& icon) {
    if (!icon) {
        return std::nullopt;
    }
    return QByteArray(reinterpret_cast<const char*>(icon->data()), static_cast<qsizetype>(icon->size()));
}

}  // namespace

// Sizes are compared first, because std::equal is given no end for the remembered entries. Two
// empty lists match, so callers also check the generation. The template is defined here, so only
// code in this source file can instantiate it.
template <typename Entry>
bool CodexCardCatalogue::Source::madeFrom(const std::vector<Entry>& list) const {
    return list.size() == entries.size() &&
           std::equal(list.begin(), list.end(), entries.begin(), [](const Entry& entry, const auto& seen) {
               return entry.slug == seen.first && entry.name == seen.second;
           });
}

template <typename Entry>
void CodexCardCatalogue::Source::remember(const std::vector<Entry>& list) {
    entries.clear();
    for (const auto& entry : list) {
        entries.emplace_back(entry.slug, entry.name);
    }
}

namespace {

std::vector<CodexCard> itemCards(const std::vector<GameItem>& items) {
    std::vector<CodexCard> cards;
    cards.reserve(items.size());
    // Items sharing a name say what tells them apart.
    const auto lines = CodexLibraryContent::itemCardLines(items);
    // Walks by index because lines runs parallel to items.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        cards.push_back({toQString(item.slug), toQString(item.name), toQString(lines[i]), QStringLiteral("shippingbox"),
                         catalogueIconBytes(item.icon), toQString(item.name),
                         toQString(LibraryPictureGlyph::forItem(item.name, std::nullopt))});
    }
    return cards;
}

std::vector<CodexCard> bossCards(const std::vector<GameBoss>& bosses) {
    std::vector<CodexCard> cards;
    cards.reserve(bosses.size());
    for (const auto& boss : bosses) {
        cards.push_back({toQString(boss.slug), toQString(boss.name),
                         toQString(CodexLibraryContent::combatLine(boss.combatLevel, boss.hitpoints)),
                         QStringLiteral("shield"), catalogueIconBytes(boss.icon), toQString(boss.name),
                         toQString(LibraryPictureGlyph::forBoss(boss))});
    }
    return cards;
}

}  // namespace

CodexCardCatalogue::Prepared CodexCardCatalogue::prepare(const std::vector<GameItem>& items,
                                                          const std::vector<GameBoss>& bosses) {
    Prepared prepared;
    prepared.items = itemCards(items);
    prepared.itemSource.remember(items);
    prepared.itemIndex = CodexLibraryContent::itemSearchIndex(items);
    prepared.bosses = bossCards(bosses);
    prepared.bossSource.remember(bosses);
    return prepared;
}

// Compares the bundle with the lists as they are now; if either differs, both halves are dropped
// and nothing changes.
CodexCardCatalogue::Adoption CodexCardCatalogue::adopt(Prepared prepared, const std::vector<GameItem>& items,
                                                       const std::vector<GameBoss>& bosses) {
    if (!prepared.itemSource.madeFrom(items) || !prepared.bossSource.madeFrom(bosses)) {
        return Adoption::stale;
    }
    // Cards the window made meanwhile are as good, and may be on show already.
    const bool itemsMade = items_.generation != 0 && itemSource_.madeFrom(items);
    // An empty catalogue matches the initial empty source, so only a nonzero generation proves
    // that cards were made.
    const bool bossesMade = bosses_.generation != 0 && bossSource_.madeFrom(bosses);
    if (itemsMade && bossesMade) {
        return Adoption::alreadyMade;
    }
    if (!itemsMade) {
        // Incrementing first keeps 0 free. On a fresh catalogue the items get 1 and the bosses 2;
        // if the items change later, they get 3.
        items_ = {std::move(prepared.items), ++generations_};
        itemSource_ = std::move(prepared.itemSource);
        itemIndex_ = std::move(prepared.itemIndex);
    }
    if (!bossesMade) {
        bosses_ = {std::move(prepared.bosses), ++generations_};
        bossSource_ = std::move(prepared.bossSource);
    }
    return Adoption::adopted;
}

// The reference is to the member, so the next remake changes what it shows. Cards, source and
// index are replaced together, which keeps itemIndex() in step with the cards.
const CodexCardCatalogue::Made<CodexCard>& CodexCardCatalogue::items(const std::vector<GameItem>& items) {
    if (itemSource_.madeFrom(items) && items_.generation != 0) {
        return items_;
    }
    items_ = {itemCards(items), ++generations_};
    itemSource_.remember(items);
    itemIndex_ = CodexLibraryContent::itemSearchIndex(items);
    return items_;
}

// Works as items() does, but bosses have no search index to renew.
const CodexCardCatalogue::Made<CodexCard>& CodexCardCatalogue::bosses(const std::vector<GameBoss>& bosses) {
    if (bossSource_.madeFrom(bosses) && bosses_.generation != 0) {
        return bosses_;
    }
    bosses_ = {bossCards(bosses), ++generations_};
    bossSource_.remember(bosses);
    return bosses_;
}

}  // namespace orvane
