#pragma once

#include <string>

namespace orvane {

// A screen's ask to show one wiki page in the viewer. The viewer shows
// `title` until the page itself arrives. Any address is accepted here: the
// page cache decides whether it is a wiki page it can load.
struct WikiPageRequest {
    std::string title;
    std::string url;

    // Two requests for one address are the same request to the presenter,
    // whatever their titles.
    const std::string& id() const { return url; }

    friend bool operator==(const WikiPageRequest&, const WikiPageRequest&) = default;
};

}  // namespace orvane
