/*
 * Serves notes, profile and clock from public fields that the owner sets directly; the writes
 * change the same list.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/sessions/NotesModel.h"

namespace orvane {

// Notes kept in memory, for previews, galleries and tests.
class PreviewNotesModel final : public NotesModel {
public:
    // Assigning to this field emits nothing by itself, unlike the writes below.
    std::vector<PlayerNote> noteList;
    std::optional<std::string> profileID;
    // Time stands still until this is set, so repeated reads give equal stamps.
    Instant clockNow{};

    std::vector<PlayerNote> notes() const override { return noteList; }
    std::vector<std::string> pinnedNotesOrder() const override { return {}; }
    std::optional<std::string> activeProfileID() const override { return profileID; }
    Instant now() const override { return clockNow; }
    Task<std::optional<std::string>> createNote(PlayerNote note) override;
    Task<std::optional<std::string>> updateNote(PlayerNote note) override;
    Task<void> deleteNote(std::string id) override;
    Task<void> setNotePinnedToday(std::string id, bool pinned) override;
    Signal<>& notesChanged() override { return changed_; }

private:
    Signal<> changed_;
};

}  // namespace orvane
