#pragma once

#include <QDialog>

#include <cstdint>
#include <vector>

#include "foundation/Signal.h"
#include "kit/LocalizedFormatter.h"
#include "records/content/ItemCatalogEntry.h"

class QLineEdit;
class QVBoxLayout;

namespace orvane {

class WatchlistCatalogResultRow;
class WatchlistPageModel;

// "Add to watchlist": searches the full item catalogue on every keystroke
// (off the main thread; a search overtaken by a newer one is dropped), marks
// watched items, and adds a picked one. Closing keeps the text and the lines
// for the next opening; a finished pick closes the sheet and clears both.
class WatchlistAddItemSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr std::int64_t resultLimit = 24;

    explicit WatchlistAddItemSheet(WatchlistPageModel& model, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return field_; }
    const std::vector<ItemCatalogEntry>& results() const { return results_; }
    std::vector<WatchlistCatalogResultRow*> resultRows() const;
    // Whether a search for the current text has yet to finish.
    bool isSearching() const { return searchGeneration_ != shownGeneration_; }

    // A pick, as a line's click runs it.
    void pick(std::int64_t itemID);

Q_SIGNALS:
    // The results of the newest search are on show.
    void resultsShown();

private:
    void search(const QString& text);
    void showResults(std::uint64_t generation, std::vector<ItemCatalogEntry> results);
    void rebuildRows();

    WatchlistPageModel& model_;
    LocalizedFormatter formatter_;
    QLineEdit* field_ = nullptr;
    QVBoxLayout* list_ = nullptr;
    std::vector<ItemCatalogEntry> results_;
    std::uint64_t searchGeneration_ = 0;
    std::uint64_t shownGeneration_ = 0;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
