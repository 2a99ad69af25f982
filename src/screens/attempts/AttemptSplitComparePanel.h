#pragma once

#include <optional>
#include <string>

#include "features/attempts/AttemptSplitCompareResult.h"
#include "features/attempts/AttemptTrendSummary.h"
#include "ui/OrvanePanel.h"

namespace orvane {

class AttemptSplitCompareTable;
class PlainLabel;
class ShareCardButton;

// The raised panel that sets the best run beside the latest one: a heading
// with the verdict and a "Share trend" button, chips for the PB wave and the
// two runs' start times, then the split table, or a hint while either run
// lacks wave markers.
class AttemptSplitComparePanel : public OrvanePanel {
    Q_OBJECT
public:
    AttemptSplitComparePanel(AttemptSplitCompareResult result, const std::string& encounterTitle,
                             const AttemptTrendSummary& trendSummary, std::optional<std::string> rsn,
                             QWidget* parent = nullptr);

    ShareCardButton* shareButton() const { return share_; }
    QString verdict() const { return verdict_; }
    // The chips' values in order: PB wave, Best, Latest.
    QStringList chipValues() const;
    // The table, or null when the result has no rows.
    AttemptSplitCompareTable* table() const { return table_; }
    // The hint shown instead of the table, or null.
    PlainLabel* hint() const { return hint_; }

private:
    QWidget* metaChip(const QString& title, const QString& value);

    QString verdict_;
    ShareCardButton* share_;
    std::vector<PlainLabel*> chipValues_;
    AttemptSplitCompareTable* table_ = nullptr;
    PlainLabel* hint_ = nullptr;
};

}  // namespace orvane
