/*
 * Decides by scheme, host and kind of navigation what happens to a URL. decide() splits the
 * address once and tries the wiki's host first; clicked links to other places fall through to
 * mayOpenExternally(), and whatever matches no rule is cancelled.
 */
#include "features/wiki/WikiNavigationPolicy.h"

#include <algorithm>
#include <string>

#include "features/wiki/URLComponents.h"

namespace orvane {

namespace {

std::string lowerCasedPolicyText(std::string_view text) {
    std::string lowered(text);
    // Changes A to Z only; other bytes, such as those of UTF-8 text, pass unchanged.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return lowered;
}

bool policyHostMatches(const URLComponents& url, std::string_view wikiHost) {
    const auto host = url.host();
    return host && lowerCasedPolicyText(*host) == lowerCasedPolicyText(wikiHost);
}

}  // namespace

WikiNavigationPolicy::Decision WikiNavigationPolicy::decide(std::string_view url, bool isLinkClick,
                                                            std::string_view wikiHost,
                                                            std::string_view documentScheme) {
    const auto parts = URLComponents::split(url);
    if (!parts) {
        return Decision::cancel;
    }
    const std::string scheme = lowerCasedPolicyText(parts->scheme);
    const bool web = scheme == "http" || scheme == "https";
    if (isLinkClick) {
        if (web && policyHostMatches(*parts, wikiHost)) {
            return Decision::handToModel;
        }
        return mayOpenExternally(url) ? Decision::openExternal : Decision::cancel;
    }
    if (web && policyHostMatches(*parts, wikiHost)) {
        return Decision::allow;
    }
    // Reached only without a click: a clicked link to the document scheme has already been
    // cancelled above.
    if (!documentScheme.empty() && scheme == lowerCasedPolicyText(documentScheme)) {
        return Decision::allow;
    }
    return Decision::cancel;
}

bool WikiNavigationPolicy::mayOpenExternally(std::string_view url) {
    const auto parts = URLComponents::split(url);
    if (!parts) {
        return false;
    }
    const std::string scheme = lowerCasedPolicyText(parts->scheme);
    if (scheme == "mailto") {
        // A mail address has no authority; its recipient is the path, so mailto:?subject=x is
        // refused.
        return !parts->path.empty();
    }
    return (scheme == "http" || scheme == "https") && parts->host().has_value();
}

}  // namespace orvane
