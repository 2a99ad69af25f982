/*
 * Declares the notes adapter, which other page models can embed as a member and hand out as a
 * NotesModel. Each instance has its own signal and its own subscriptions to the shared application
 * model.
 */
#pragma once

#include <vector>

#include "features/sessions/NotesModel.h"

namespace orvane {

class DevAppModel;

// The notes section's view of the application model.
class DevAppNotesModel final : public NotesModel {
public:
    explicit DevAppNotesModel(DevAppModel& model);

    std::vector<PlayerNote> notes() const override;
    std::vector<std::string> pinnedNotesOrder() const override;
    std::optional<std::string> activeProfileID() const override;
    Instant now() const override;
    Task<std::optional<std::string>> createNote(PlayerNote note) override;
    Task<std::optional<std::string>> updateNote(PlayerNote note) override;
    Task<void> deleteNote(std::string id) override;
    Task<void> setNotePinnedToday(std::string id, bool pinned) override;
    Signal<>& notesChanged() override { return changed_; }

private:
    // Must outlive this object, which only refers to it.
    DevAppModel& model_;
    Signal<> changed_;
    // Destroyed before changed_, which the connected handlers emit.
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
