// The drill supplies' icons: this project's own pixel art, the only icons in the pack.
#include "ContentNames.h"
#include "PackTables.h"
#include "SupplyIcons.h"
#include "storage/sqlite/BlobWrite.h"

namespace orvane::contentbuild {

void buildSupplyIcons(PackBuilder& pack, const AuthoredContent& content) {
    auto& db = pack.connection();
    for (const SupplyIcon& icon : SupplyIcons::read(content.load("supply-icons.json"))) {
        if (!pack.exists("item", "id", icon.itemID)) {
            // A pack built without public data still knows the drill's supplies.
            pack.insert("item", {{"id", icon.itemID},
                                 {"name", icon.name},
                                 {"slug", slug(icon.name)},
                                 {"members", std::int64_t{1}},
                                 {"highalch", nullptr},
                                 {"buy_limit", nullptr},
                                 {"wiki_url", wikiURL(icon.name)},
                                 {"icon", nullptr}});
        }
        sqlite::BlobWrite::run(db, "UPDATE item SET icon = ?1 WHERE id = ?2", icon.png(), icon.itemID);
    }
    pack.attribute("item_icon", "Orvane RS authored pixel art (content/supply-icons.json)",
                   "this project's own artwork", "2026-12-17",
                   "Icons of the ten drill supplies only, drawn for this project; no game art.");
}

}  // namespace orvane::contentbuild
