/*
 * In-memory notes model for screen tests. Tests fill its public fields to set what the getters
 * return, then read back what a screen wrote, deleted or pinned. Requests are only recorded and
 * never alter noteList, so a test edits that list itself and emits changed to play a reload.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/sessions/NotesModel.h"

namespace orvane::testing {

// Answers at once from its lists; records what the screens asked for.
class FakeNotesModel : public NotesModel {
public:
    std::vector<PlayerNote> noteList;
    std::vector<std::string> order;
    std::optional<std::string> profileID = std::string("p1");
    Instant clockTime = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1};
    std::optional<std::string> refusal;  // what the next writes answer
    std::vector<PlayerNote> written;
    std::vector<std::string> deleted;
    std::vector<std::pair<std::string, bool>> pins;
    Signal<> changed;

    std::vector<PlayerNote> notes() const override { return noteList; }
    std::vector<std::string> pinnedNotesOrder() const override { return order; }
    std::optional<std::string> activeProfileID() const override { return profileID; }
    Instant now() const override { return clockTime; }
    // A set refusal comes back as the error text and nothing is recorded; nullopt means success,
    // so written holds only accepted notes, created and updated ones alike.
    Task<std::optional<std::string>> createNote(PlayerNote note) override {
        if (!refusal) {
            written.push_back(note);
        }
        co_return refusal;
    }
    Task<std::optional<std::string>> updateNote(PlayerNote note) override {
        if (!refusal) {
            written.push_back(note);
        }
        co_return refusal;
    }
    // Deleting and pinning ignore refusal and are recorded even while it is set.
    Task<void> deleteNote(std::string id) override {
        deleted.push_back(id);
        co_return;
    }
    Task<void> setNotePinnedToday(std::string id, bool pinned) override {
        pins.emplace_back(id, pinned);
        co_return;
    }
    Signal<>& notesChanged() override { return changed; }
};

}  // namespace orvane::testing
