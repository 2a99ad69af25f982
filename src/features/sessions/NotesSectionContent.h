#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/notes/PlayerNote.h"

namespace orvane {

// What the notes section shows, without its widgets.
class NotesSectionContent {
public:
    static constexpr std::string_view emptyText = "No notes yet. Add a quick reminder in markdown-lite.";
    static constexpr std::string_view addTitle = "Add Note";

    // With both a type and a key, exactly that entity's notes; otherwise the
    // free-standing ones. The model's order is kept.
    static std::vector<PlayerNote> visibleNotes(const std::vector<PlayerNote>& notes,
                                                const std::optional<std::string>& entityType,
                                                const std::optional<std::string>& entityKey);

    // The title line of a row; none for a missing or empty title.
    static std::optional<std::string> titleLine(const PlayerNote& note);
    static std::string_view pinSymbol(bool pinned) { return pinned ? "pin.fill" : "pin"; }
    static std::string_view pinToolTip(bool pinned) { return pinned ? "Unpin from Today" : "Pin to Today"; }

    NotesSectionContent() = delete;
};

}  // namespace orvane
