/*
 * Picks the notes of one scope, in the order given, and decides whether a row has a title line.
 */
#include "features/sessions/NotesSectionContent.h"

namespace orvane {

std::vector<PlayerNote> NotesSectionContent::visibleNotes(const std::vector<PlayerNote>& notes,
                                                          const std::optional<std::string>& entityType,
                                                          const std::optional<std::string>& entityKey) {
    std::vector<PlayerNote> visible;
    // One half of a scope alone counts as no scope. A note that carries just a type or just a key
    // fits neither branch, so it is left out of both lists.
    const bool entityScope = entityType.has_value() && entityKey.has_value();
    for (const auto& note : notes) {
        const bool keep = entityScope ? note.entityType == entityType && note.entityKey == entityKey
                                      : !note.entityType && !note.entityKey;
        if (keep) {
            visible.push_back(note);
        }
    }
    return visible;
}

std::optional<std::string> NotesSectionContent::titleLine(const PlayerNote& note) {
    if (!note.title || note.title->empty()) {
        return std::nullopt;
    }
    return note.title;
}

}  // namespace orvane
