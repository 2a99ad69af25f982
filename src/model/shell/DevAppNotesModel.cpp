/*
 * Connects the notes section to the application model. Reads return the current values, edits
 * return the model's task to the caller, and changes to the observed lists arrive as one signal
 * without a payload.
 */
#include "model/shell/DevAppNotesModel.h"

#include "model/DevAppModel.h"

namespace orvane {

DevAppNotesModel::DevAppNotesModel(DevAppModel& model) : model_(model) {
    // Drops the new value, so a listener has to call the getters again.
    const auto forward = [this](const auto&) { changed_.emit(); };
    connections_.push_back(model_.notes.observe(forward));
    connections_.push_back(model_.pinnedNotesOrder.observe(forward));
    // No getter here returns the profiles, but their change is forwarded too, so a listener can
    // read activeProfileID again.
    connections_.push_back(model_.profiles.observe(forward));
}

std::vector<PlayerNote> DevAppNotesModel::notes() const { return model_.notes(); }

std::vector<std::string> DevAppNotesModel::pinnedNotesOrder() const { return model_.pinnedNotesOrder(); }

std::optional<std::string> DevAppNotesModel::activeProfileID() const { return model_.activeProfileID(); }

Instant DevAppNotesModel::now() const { return model_.now(); }

Task<std::optional<std::string>> DevAppNotesModel::createNote(PlayerNote note) {
    // The task goes back to the caller, who can await it and read the optional string it yields.
    return model_.createNote(std::move(note));
}

Task<std::optional<std::string>> DevAppNotesModel::updateNote(PlayerNote note) {
    return model_.updateNote(std::move(note));
}

Task<void> DevAppNotesModel::deleteNote(std::string id) { return model_.deleteNote(std::move(id)); }

Task<void> DevAppNotesModel::setNotePinnedToday(std::string id, bool pinned) {
    return model_.setNotePinnedToday(std::move(id), pinned);
}

}  // namespace orvane
