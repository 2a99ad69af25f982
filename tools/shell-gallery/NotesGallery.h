#pragma once

#include <QDir>

namespace orvane {

// Writes the notes section (empty, three notes, a six-line body) and the note
// editor (new, edit, a refused write), dark and light; prints each file written.
void renderNotes(const QDir& out);

}  // namespace orvane
