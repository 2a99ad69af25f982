/*
 * Applies note writes to a list in memory and emits the change signal after each, so a listener
 * that reads the list back finds the new state. No write here reports a failure.
 */
#include "features/sessions/PreviewNotesModel.h"

#include <algorithm>

namespace orvane {

Task<std::optional<std::string>> PreviewNotesModel::createNote(PlayerNote note) {
    noteList.insert(noteList.begin(), std::move(note));
    changed_.emit();
    co_return std::nullopt;
}

Task<std::optional<std::string>> PreviewNotesModel::updateNote(PlayerNote note) {
    // An unknown id leaves the list as it was, yet the signal is still emitted.
    for (auto& stored : noteList) {
        if (stored.id == note.id) {
            stored = note;
        }
    }
    changed_.emit();
    co_return std::nullopt;
}

Task<void> PreviewNotesModel::deleteNote(std::string id) {
    std::erase_if(noteList, [&id](const PlayerNote& note) { return note.id == id; });
    changed_.emit();
    co_return;
}

Task<void> PreviewNotesModel::setNotePinnedToday(std::string id, bool pinned) {
    for (auto& stored : noteList) {
        if (stored.id == id) {
            stored.isPinnedToday = pinned;
        }
    }
    changed_.emit();
    co_return;
}

}  // namespace orvane
