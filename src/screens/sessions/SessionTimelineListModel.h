#pragma once

#include <QAbstractListModel>

#include <optional>
#include <string>
#include <vector>

#include "features/sessions/SessionTimelineEntry.h"
#include "features/sessions/SessionTimelineRowContent.h"
#include "kit/TodaySoftIconKind.h"

namespace orvane {

// A session's timeline as a list: one row per entry, newest first, with its
// finished texts; the delegate paints them. Rows of entries still in the
// timeline stay in place when it changes, so a new event inserts one row.
class SessionTimelineListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { entryIDRole = Qt::UserRole + 1, detailRole, timeRole, iconRole, hasShareRole };

    // A row's texts laid out at one width, without the gap above it (which
    // depends on its place): kept with the row, so laying out a long
    // timeline again after one new event measures that event's row only.
    struct MeasuredHeight {
        int width = -1;
        int height = 0;
    };

    struct Row {
        std::string entryID;
        SessionTimelineRowContent content;
        TodaySoftIconKind icon = TodaySoftIconKind::navigationActivities;
        std::string time;
        mutable MeasuredHeight measured;
        // What is shown, not what was measured.
        friend bool operator==(const Row& a, const Row& b) {
            return a.entryID == b.entryID && a.content == b.content && a.icon == b.icon && a.time == b.time;
        }
    };

    explicit SessionTimelineListModel(QObject* parent = nullptr);

    static TodaySoftIconKind iconFor(const SessionTimelineKind& kind);

    void setRows(std::vector<Row> rows);
    const Row& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the title.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    // Turns the rows into `rows` entry by entry, announcing the runs that
    // left, came or changed; false, touching nothing, when an entry is
    // listed twice or the entries both hold are in another order.
    bool followEntries(std::vector<Row>& rows);
    // The same for the change a stream of events makes (new entries on top,
    // the oldest leaving below, the rest in order), matched in place with no
    // lookup; false, touching nothing, for any other change.
    bool followShiftedEntries(std::vector<Row>& rows);
    // Rows `at` on take `rows` from `from` on, `count` of them; each run of
    // rows that differ is announced on its own, the rows alike between stay.
    void rewriteRuns(std::size_t at, std::vector<Row>& rows, std::size_t from, std::size_t count);

    std::vector<Row> rows_;
};

}  // namespace orvane
