#pragma once

#include <vector>

#include <QDialog>

#include "records/content/SourceAttribution.h"

namespace orvane {

// The credits and licences: local-by-default, the fan-content notice, the
// four outside sources and every data set of the content pack. Plain text
// only; nothing on it reacts to clicks.
class AttributionView : public QDialog {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 760;

    explicit AttributionView(const std::vector<SourceAttribution>& packSources, QWidget* parent = nullptr);
};

}  // namespace orvane
