#pragma once

#include <string>

namespace orvane {

// A page as the wiki's page API rendered it, wrapped in the page document.
struct WikiParsedPage {
    // The wiki's title after redirects.
    std::string title;
    std::string html;

    friend bool operator==(const WikiParsedPage&, const WikiParsedPage&) = default;
};

}  // namespace orvane
