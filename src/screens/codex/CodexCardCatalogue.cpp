#include "screens/codex/CodexCardCatalogue.h"

#include <algorithm>
#include <optional>

#include "features/codex/LibraryPictureGlyph.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

std::optional<QByteArray> catalogueIconBytes(const std::optional<std::vector<std::uint8_t>>& icon) {
    if (!icon) {
        return std::nullopt;
    }
    return QByteArray(reinterpret_cast<const char*>(icon->data()), static_cast<qsizetype>(icon->size()));
}

}  // namespace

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

const CodexCardCatalogue::Made<CodexCard>& CodexCardCatalogue::items(const std::vector<GameItem>& items) {
    if (itemSource_.madeFrom(items) && items_.generation != 0) {
        return items_;
    }
    std::vector<CodexCard> cards;
    cards.reserve(items.size());
    // Items sharing a name say what tells them apart.
    const auto lines = CodexLibraryContent::itemCardLines(items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        cards.push_back({toQString(item.slug), toQString(item.name), toQString(lines[i]), QStringLiteral("shippingbox"),
                         catalogueIconBytes(item.icon), toQString(item.name),
                         toQString(LibraryPictureGlyph::forItem(item.name, std::nullopt))});
    }
    items_ = {std::move(cards), ++generations_};
    itemSource_.remember(items);
    itemIndex_ = CodexLibraryContent::itemSearchIndex(items);
    return items_;
}

const CodexCardCatalogue::Made<CodexCard>& CodexCardCatalogue::bosses(const std::vector<GameBoss>& bosses) {
    if (bossSource_.madeFrom(bosses) && bosses_.generation != 0) {
        return bosses_;
    }
    std::vector<CodexCard> cards;
    cards.reserve(bosses.size());
    for (const auto& boss : bosses) {
        cards.push_back({toQString(boss.slug), toQString(boss.name),
                         toQString(CodexLibraryContent::combatLine(boss.combatLevel, boss.hitpoints)),
                         QStringLiteral("shield"), catalogueIconBytes(boss.icon), toQString(boss.name),
                         toQString(LibraryPictureGlyph::forBoss(boss))});
    }
    bosses_ = {std::move(cards), ++generations_};
    bossSource_.remember(bosses);
    return bosses_;
}

}  // namespace orvane
