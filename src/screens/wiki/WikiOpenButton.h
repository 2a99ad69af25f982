#pragma once

#include <optional>
#include <string>

#include "foundation/Published.h"
#include "records/wiki/WikiPageRequest.h"
#include "ui/OrvaneButton.h"

namespace orvane {

// A kit button that asks the window to show a wiki page in the viewer: it
// stores a request in the application model's wiki page request.
class WikiOpenButton final : public OrvaneButton {
    Q_OBJECT
public:
    WikiOpenButton(Published<std::optional<WikiPageRequest>>& request, std::string title, std::string url,
                   const QString& label, OrvaneButtonRole role, bool showsIcon, QWidget* parent = nullptr);

    // "Open <title> in the in-app wiki viewer"
    static QString helpText(const std::string& title);
};

}  // namespace orvane
