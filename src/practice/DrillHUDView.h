#pragma once

#include <QWidget>

#include "features/practice/DrillHUDContent.h"
#include "foundation/Signal.h"
#include "sim/DrillSessionModel.h"

class QHBoxLayout;

namespace orvane {

class LineLimitedLabel;
class OrvaneBadge;
class PlainLabel;

// The drill's heads-up row: the last switch latency, warm-up or graded,
// accuracy, tick and best streak, and the status line. Reads the session
// only; its labels change only when their text does.
class DrillHUDView final : public QWidget {
    Q_OBJECT
public:
    // The session must outlive the view.
    explicit DrillHUDView(DrillSessionModel& session, QWidget* parent = nullptr);

    const DrillHUDContent& content() const { return content_; }
    void refresh();

private:
    QWidget* metric(const QString& label, PlainLabel*& value);
    void showPhase(bool graded);

    DrillSessionModel& session_;
    DrillHUDContent content_;
    QHBoxLayout* row_ = nullptr;
    PlainLabel* latency_ = nullptr;
    PlainLabel* latencyCaption_ = nullptr;
    QWidget* phaseHolder_ = nullptr;
    OrvaneBadge* phase_ = nullptr;
    PlainLabel* accuracy_ = nullptr;
    PlainLabel* tick_ = nullptr;
    PlainLabel* streak_ = nullptr;
    LineLimitedLabel* status_ = nullptr;
    SignalConnection sessionChanged_;
};

}  // namespace orvane
