/*
 * Runs the page loads of a wiki viewer and publishes their results. Following a link, going back
 * and the first load all end in the private loadPage, which records the view, asks the services
 * for the page and then sets the published fields. Every load takes a new number from generation_
 * and compares it after each wait, so a load that has been overtaken stops without publishing. The
 * back stack holds only URLs; titles are derived from them again.
 */
#include "features/wiki/WikiBrowserModel.h"

#include <exception>

#include "features/wiki/URLComponents.h"
#include "features/wiki/WikiPageCacheError.h"
#include "foundation/AppLog.h"
#include "foundation/OperationCancelled.h"
#include "foundation/Utf8Validation.h"

namespace orvane {

namespace {

int browserHexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Percent-decoding that refuses a "%" without two hex digits and bytes that are not UTF-8.
std::optional<std::string> strictlyPercentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Two characters must follow the "%", so a text ending in "%4" is refused before the reads
        // below.
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const int high = browserHexDigit(text[i + 1]);
        const int low = browserHexDigit(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    // Tested on the finished bytes, since one character can span several escapes, as in %C3%A9.
    if (!isValidUtf8(out)) {
        return std::nullopt;
    }
    return out;
}

// The fallback title for a URL that derivedTitle refuses. Trailing slashes are dropped first, so
// /a/Abc/ gives Abc; escapes stay encoded, and a text that cannot be split is treated as a path
// itself.
std::string lastWikiPathComponent(std::string_view url) {
    const auto parts = URLComponents::split(url);
    std::string_view path = parts ? std::string_view(parts->path) : url;
    while (path.size() > 1 && path.back() == '/') {
        path.remove_suffix(1);
    }
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

WikiBrowserModel::WikiBrowserModel(WikiBrowserServices& services, std::string title, std::string url)
    : pageTitle(std::move(title)), pageURL(std::move(url)), services_(services) {}

std::optional<std::string> WikiBrowserModel::derivedTitle(std::string_view url) {
    const auto parts = URLComponents::split(url);
    if (!parts || !parts->path.starts_with("/w/")) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(parts->path).substr(3);
    if (rest.empty()) {
        return std::nullopt;
    }
    auto decoded = strictlyPercentDecoded(rest);
    if (!decoded) {
        return std::nullopt;
    }
    // Runs after decoding, so an escaped underscore (%5F) becomes a space as well.
    for (char& c : *decoded) {
        if (c == '_') {
            c = ' ';
        }
    }
    return decoded;
}

Task<void> WikiBrowserModel::loadInitialPage() {
    initialStop_ = std::stop_source();
    auto load = loadPage(pageTitle(), pageURL(), initialStop_.get_token());
    // Foretells the number that ++generation_ in loadPage takes, which relies on its body not
    // running before the co_await. With generation_ at 0 the initial load is number 1.
    initialGeneration_ = generation_ + 1;
    co_await load;
}

void WikiBrowserModel::cancelInitialLoad() {
    // Raising the number makes the load's next comparison fail. If a later load is current, it
    // keeps its number, and the stop request misses it because navigate and goBack pass an empty
    // token.
    if (initialGeneration_ && *initialGeneration_ == generation_) {
        ++generation_;
    }
    initialStop_.request_stop();
}

Task<void> WikiBrowserModel::navigate(std::string url) {
    const std::string title = derivedTitle(url).value_or(pageTitle());
    // Must happen before loadPage, which overwrites pageURL with the target.
    backStack_.push_back(pageURL());
    canGoBack.set(true);
    co_await loadPage(title, std::move(url), {});
}

Task<void> WikiBrowserModel::goBack() {
    if (backStack_.empty()) {
        co_return;
    }
    std::string url = std::move(backStack_.back());
    backStack_.pop_back();
    canGoBack.set(!backStack_.empty());
    // The current title belongs to the page being left, so the fallback comes from the URL, unlike
    // in navigate.
    const std::string title = derivedTitle(url).value_or(lastWikiPathComponent(url));
    co_await loadPage(title, std::move(url), {});
}

Task<void> WikiBrowserModel::togglePinned() {
    const bool pinned = !isPinned();
    // The new state shows at once, before the services have stored it.
    isPinned.set(pinned);
    co_await services_.setPagePinned(pageURL(), pinned, historyEntryID_);
}

Task<void> WikiBrowserModel::loadPage(std::string title, std::string url, std::stop_token cancellation) {
    const std::uint64_t generation = ++generation_;
    pageTitle.set(title);
    pageURL.set(url);
    isLoading.set(true);
    loadIssue.set(std::nullopt);
    freshness.set(Freshness{FreshnessState::refreshing, std::nullopt});
    // Cleared before the first wait, so a pin toggled meanwhile cannot reach the previous page's
    // history row.
    historyEntryID_.reset();

    auto record = services_.recordPageView(title, url);
    const auto entry = co_await record;
    // Another load or cancelInitialLoad may have run during the wait; the published state is then
    // no longer this load's to change.
    if (generation != generation_) {
        co_return;
    }
    if (entry) {
        historyEntryID_ = entry->id;
        isPinned.set(entry->isPinned);
    } else {
        isPinned.set(false);
    }

    std::optional<WikiCachedPage> page;
    std::optional<std::string> issue;
    try {
        auto load = services_.loadPage(title, url, cancellation);
        page = co_await load;
    } catch (const OperationCancelled&) {
        co_return;
    } catch (const WikiPageCacheError& error) {
        issue = error.what();
    } catch (const std::exception& error) {
        AppLog::warning("wiki", std::string("Page load failed: ") + error.what());
        issue = error.what();
    }
    if (generation != generation_) {
        co_return;
    }
    if (page) {
        pageTitle.set(page->title);
        pageURL.set(page->pageURL);
        htmlToLoad.set(std::move(page->html));
        freshness.set(page->freshness);
        // The pin counts if either the history row or the cache has it. Reading isPinned() here
        // also keeps a toggle made while the page was loading.
        isPinned.set(isPinned() || page->pinned);
        isLoading.set(false);
    } else {
        loadIssue.set(std::move(issue));
        freshness.set(Freshness{FreshnessState::failed, std::nullopt});
        isLoading.set(false);
    }
}

}  // namespace orvane
