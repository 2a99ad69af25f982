#pragma once

#include <QAbstractButton>

#include <optional>
#include <string>

#include "foundation/Published.h"
#include "records/wiki/WikiPageRequest.h"

namespace orvane {

// A bare amber book symbol for dense rows; the same request as WikiOpenButton.
class WikiOpenIconButton final : public QAbstractButton {
    Q_OBJECT
public:
    WikiOpenIconButton(Published<std::optional<WikiPageRequest>>& request, std::string title, std::string url,
                       QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvane
