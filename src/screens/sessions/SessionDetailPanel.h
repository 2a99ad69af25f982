#pragma once

#include <QResizeEvent>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QListView>

#include "events/DerivedEventMemo.h"
#include "features/sessions/SessionDateFormatters.h"
#include "features/sessions/SessionTimelineEntry.h"
#include "records/sessions/PlayerSessionSummary.h"

class QGridLayout;
class QLabel;
class QTimer;
class QVBoxLayout;

namespace orvane {

// The timeline's list, announcing width changes so that its height follows.
// The arrow keys move its current row; Enter or Space on a row that offers a
// share card asks for it, as a press on its Share pill does.
class TimelineListView : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

Q_SIGNALS:
    void widthChanged();
    void shareRequested(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

    void resizeEvent(QResizeEvent* event) override {
        const bool wider = event->size().width() != event->oldSize().width();
        QListView::resizeEvent(event);
        if (wider) {
            // Rows wrap to the width: laid out again now, not a tenth of a
            // second later (a second full paint), and not when only the
            // height grew with new rows.
            doItemsLayout();
            Q_EMIT widthChanged();
        }
    }

public:
    // Lays out rows the model just changed now, so the frame after a change paints them once.
    void layOutChangedRows() { executeDelayedItemsLayout(); }
    // The laid-out rows' total height.
    int rowsHeight() const { return contentsSize().height(); }
};

class OrvaneDropdown;
class OrvanePanel;
class OrvaneSectionHeader;
class SessionTimelineDelegate;
class SessionTimelineListModel;
class SessionsPageModel;

// The selected session: its date, length, money-method tag and kind, four
// totals and its timeline, all recomputed from the model's lists on refresh.
class SessionDetailPanel : public QWidget {
    Q_OBJECT
public:
    SessionDetailPanel(SessionsPageModel& model, PlayerSessionSummary summary, QWidget* parent = nullptr);

    // A new summary of the same or another session; another session's tag is loaded anew.
    void setSummary(PlayerSessionSummary summary);
    // Recomputes the length, totals and timeline (the model published a change).
    void refresh();

    const PlayerSessionSummary& summary() const { return summary_; }
    const std::optional<std::string>& methodSlug() const { return methodSlug_; }
    // The timeline's rows (null before the first refresh) and where a row's Share pill sits in the list.
    QListView* timelineList() const;
    QRect timelineShareRect(int row) const;
    // Lays out timeline rows a change or a resize left to lay out later, so the next frame paints them once.
    void layOutTimelineRows();
    // Opens the window's share sheet for a timeline row that offers one.
    void shareEntry(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showLengthAndTotals();
    void armLengthClock();
    void arrangeForWidth(int width);
    bool placePickers(bool beside);
    bool placeTotals(int columns);
    void loadMethodTag();
    void showMethodTag();
    void chooseMethod(int index);
    void chooseKind(int index);
    void rebuildTimeline();
    void makeTimelineList();
    void fitTimelineHeight();

    SessionsPageModel& model_;
    PlayerSessionSummary summary_;
    // Every post redraws the panel over the same recent events.
    DerivedEventMemo derived_;
    // Made once: each makes its ICU formatters.
    SessionDateFormatters formatters_;
    std::optional<std::string> methodSlug_;
    OrvanePanel* summaryPanel_;
    QGridLayout* header_;
    QWidget* pickers_;
    std::optional<bool> pickersBeside_;
    QGridLayout* totalsGrid_;
    std::array<QWidget*, 4> metrics_{};
    int totalsColumns_ = 0;
    QLabel* date_;
    QLabel* duration_;
    QWidget* methodHolder_;
    OrvaneDropdown* method_;
    OrvaneDropdown* kind_;
    std::array<QLabel*, 4> totals_{};
    QWidget* timeline_;
    QVBoxLayout* timelineLayout_;
    OrvaneSectionHeader* timelineHeader_ = nullptr;
    QString timelineCount_;
    QWidget* timelineEmpty_ = nullptr;
    TimelineListView* timelineList_ = nullptr;
    SessionTimelineListModel* timelineModel_ = nullptr;
    SessionTimelineDelegate* timelineDelegate_ = nullptr;
    std::vector<SessionTimelineEntry> shownEntries_;
    // Runs while an open session is on screen, so its length and GP/hr move
    // on with the clock, as Today's strip and the sidebar's card do.
    QTimer* lengthClock_ = nullptr;
};

}  // namespace orvane
