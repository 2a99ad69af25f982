/*
 * Holds a fixed table of prayers and answers questions about sets of lit ones. Clicks go through
 * toggling, and simOverhead reduces the resulting set to the single overhead the drill
 * understands. In the other direction, reconciled adjusts a lit set to an overhead that changed
 * elsewhere. The functions keep no selection of their own: each takes the lit set and returns a
 * new one, which the caller has to store.
 */
#include "features/practice/StandardPrayerBook.h"

#include <algorithm>

namespace orvane {

namespace {

PrayerDefinition bookPrayer(const char* id, const char* name, std::int64_t level,
                            PrayerKind kind = PrayerKind::other()) {
    return {PrayerID{id}, name, level, kind};
}

// These slugs must equal the ones in the table below, or reconciled would light ids that the other
// functions do not recognise as protection prayers.
const PrayerID protectFromMagic{"protect-from-magic"};
const PrayerID protectFromMissiles{"protect-from-missiles"};
const PrayerID protectFromMelee{"protect-from-melee"};

}  // namespace

const std::vector<PrayerDefinition>& StandardPrayerBook::prayers() {
    // Built on the first call and kept until the program ends, so references to it stay valid. The
    // order matters beyond display, because simOverhead takes the first match.
    static const std::vector<PrayerDefinition> book{
        bookPrayer("thick-skin", "Thick Skin", 1),
        bookPrayer("burst-of-strength", "Burst of Strength", 4),
        bookPrayer("clarity-of-thought", "Clarity of Thought", 7),
        bookPrayer("sharp-eye", "Sharp Eye", 8),
        bookPrayer("mystic-will", "Mystic Will", 9),
        bookPrayer("rock-skin", "Rock Skin", 10),
        bookPrayer("superhuman-strength", "Superhuman Strength", 13),
        bookPrayer("improved-reflexes", "Improved Reflexes", 16),
        bookPrayer("rapid-restore", "Rapid Restore", 19),
        bookPrayer("rapid-heal", "Rapid Heal", 22),
        bookPrayer("protect-item", "Protect Item", 25),
        bookPrayer("hawk-eye", "Hawk Eye", 26),
        bookPrayer("mystic-lore", "Mystic Lore", 27),
        bookPrayer("steel-skin", "Steel Skin", 28),
        bookPrayer("ultimate-strength", "Ultimate Strength", 31),
        bookPrayer("incredible-reflexes", "Incredible Reflexes", 34),
        bookPrayer("protect-from-magic", "Protect from Magic", 37, PrayerKind::protection(JadPrayer::magic)),
        bookPrayer("protect-from-missiles", "Protect from Missiles", 40, PrayerKind::protection(JadPrayer::ranged)),
        // The drill has no melee protection: lit, it still tells the drill "none".
        bookPrayer("protect-from-melee", "Protect from Melee", 43, PrayerKind::protection(JadPrayer::none)),
        bookPrayer("eagle-eye", "Eagle Eye", 44),
        bookPrayer("mystic-might", "Mystic Might", 45),
        bookPrayer("retribution", "Retribution", 46),
        bookPrayer("redemption", "Redemption", 49),
        bookPrayer("smite", "Smite", 52),
        bookPrayer("preserve", "Preserve", 55),
        bookPrayer("chivalry", "Chivalry", 60),
        bookPrayer("piety", "Piety", 70),
        bookPrayer("rigour", "Rigour", 74),
        bookPrayer("augury", "Augury", 77),
    };
    return book;
}

const PrayerSet& StandardPrayerBook::protectionOverheadIDs() {
    // Collected from the table, so a prayer added there as a protection prayer joins the exclusive
    // group without a change here.
    static const PrayerSet ids = [] {
        PrayerSet found;
        for (const PrayerDefinition& prayer : prayers()) {
            if (prayer.kind.isProtection()) {
                found.insert(prayer.id);
            }
        }
        return found;
    }();
    return ids;
}

// Returns a copy of the entry, found by a linear search, or nothing for an unknown id.
std::optional<PrayerDefinition> StandardPrayerBook::definition(const PrayerID& id) {
    const auto& book = prayers();
    const auto found = std::find_if(book.begin(), book.end(), [&](const auto& prayer) { return prayer.id == id; });
    return found == book.end() ? std::nullopt : std::optional(*found);
}

// With Piety and Protect from Magic lit, clicking Protect from Missiles leaves Piety and Protect
// from Missiles; clicking that one again leaves only Piety.
PrayerSet StandardPrayerBook::toggling(const PrayerID& clicked, const PrayerSet& lit) {
    const auto prayer = definition(clicked);
    if (!prayer) {
        return lit;
    }
    PrayerSet next = lit;
    // Read from the untouched input: the loop below also erases the clicked prayer, so asking next
    // afterwards would always say it was off.
    const bool wasLit = lit.contains(clicked);
    if (prayer->kind.isProtection()) {
        for (const PrayerID& id : protectionOverheadIDs()) {
            next.erase(id);
        }
        if (!wasLit) {
            next.insert(clicked);
        }
    } else if (wasLit) {
        next.erase(clicked);
    } else {
        next.insert(clicked);
    }
    return next;
}

// Walks the book rather than the set, whose order is alphabetical by slug. A lit Protect from
// Melee ends the search with none, the same answer as no protection at all.
JadPrayer StandardPrayerBook::simOverhead(const PrayerSet& lit) {
    for (const PrayerDefinition& prayer : prayers()) {
        if (prayer.kind.isProtection() && lit.contains(prayer.id)) {
            return prayer.kind.simOverhead;
        }
    }
    return JadPrayer::none;
}

// Goes by the protection ids alone, so an id that is not in the book also counts as ignored.
PrayerSet StandardPrayerBook::nonOverheadDrainSet(const PrayerSet& lit) {
    PrayerSet ignored;
    for (const PrayerID& id : lit) {
        if (!protectionOverheadIDs().contains(id)) {
            ignored.insert(id);
        }
    }
    return ignored;
}

// Clears both overheads the drill knows, then lights the one it reports. Piety and Protect from
// Melee with magic become Piety and Protect from Magic; Protect from Magic with none becomes an
// empty set.
std::optional<PrayerSet> StandardPrayerBook::reconciled(const PrayerSet& lit, JadPrayer overhead) {
    PrayerSet next = lit;
    next.erase(protectFromMagic);
    next.erase(protectFromMissiles);
    if (overhead == JadPrayer::magic) {
        next.insert(protectFromMagic);
        // Melee goes off only when another overhead comes on, which keeps at most one protection
        // prayer lit.
        next.erase(protectFromMelee);
    } else if (overhead == JadPrayer::ranged) {
        next.insert(protectFromMissiles);
        next.erase(protectFromMelee);
    }
    // An overhead that was already lit was erased and inserted again, so comparing whole sets is
    // what reveals that nothing changed.
    if (next == lit) {
        return std::nullopt;
    }
    return next;
}

}  // namespace orvane
