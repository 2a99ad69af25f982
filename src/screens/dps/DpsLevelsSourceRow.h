#pragma once

#include <optional>

#include <QWidget>

#include "foundation/Instant.h"
#include "records/facts/FactSource.h"

class QHBoxLayout;

namespace orvane {

// Where the lane levels came from and, for hiscores, how old they are.
class DpsLevelsSourceRow : public QWidget {
    Q_OBJECT
public:
    explicit DpsLevelsSourceRow(QWidget* parent = nullptr);

    void setValues(FactSource source, std::optional<Instant> fetchedAt);

private:
    QHBoxLayout* layout_;
    std::optional<std::pair<FactSource, std::optional<Instant>>> shown_;
};

}  // namespace orvane
