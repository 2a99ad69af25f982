#pragma once

#include <QWidget>

#include <functional>

#include "features/minipanel/MiniPanelContent.h"
#include "foundation/Instant.h"
#include "foundation/Signal.h"

class QVBoxLayout;
class QTimer;

namespace orvane {

class MiniPanelModel;

// The mini panel's content: Today, Checklist and Pinned segments over the
// model's routines, timers and pinned notes, in its window's scheme.
class MiniPanelView : public QWidget {
    Q_OBJECT
public:
    explicit MiniPanelView(MiniPanelModel& model, QWidget* parent = nullptr);

    MiniPanelContent::Segment segment() const { return segment_; }
    void setSegment(MiniPanelContent::Segment segment);
    // The clock of the live timer texts; tests fix it.
    void setClock(std::function<Instant()> clock);

    // Rebuilds the rows from the model.
    void reload();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildToday();
    void buildChecklist();
    void buildPinned();
    void addEmptyText(std::string_view text);
    void refreshTimerTexts();

    MiniPanelModel& model_;
    MiniPanelContent::Segment segment_ = MiniPanelContent::Segment::today;
    QWidget* segmentBar_ = nullptr;
    QWidget* rows_ = nullptr;
    QVBoxLayout* rowsLayout_ = nullptr;
    QTimer* ticker_ = nullptr;
    std::function<Instant()> clock_;
    SignalConnection sourcesChanged_;
};

}  // namespace orvane
