#pragma once

#include <string_view>

namespace orvane {

// What the wiki page view does with one navigation. Pure; any thread.
//
// A clicked link to the wiki goes to the browser model (so every page shown
// is cached and recorded); a clicked http, https or mail link opens in the
// desktop's default program; any other clicked link (file, javascript, data,
// custom schemes) is dropped, since the pages are third-party HTML and the
// desktop may start a program for a local file. Other navigations (the
// document load itself, forms, reloads) may only reach the wiki's host or
// the viewer's own document scheme.
class WikiNavigationPolicy {
public:
    enum class Decision { handToModel, openExternal, allow, cancel };

    WikiNavigationPolicy() = delete;

    // `wikiHost` is compared without regard to case; a subdomain is another host.
    // `documentScheme` is the scheme the viewer serves its document under.
    static Decision decide(std::string_view url, bool isLinkClick, std::string_view wikiHost,
                           std::string_view documentScheme);

    // Whether the desktop may be asked to open `url`: only absolute http,
    // https and mailto addresses (scheme case ignored).
    static bool mayOpenExternally(std::string_view url);
};

}  // namespace orvane
