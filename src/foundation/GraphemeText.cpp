/*
 * Splits UTF-8 into user-perceived characters by working out the byte offset where each cluster
 * ends. Three routes give those offsets, cheapest first: one per byte for plain ASCII, one per
 * code point for low Latin text, and ICU's break rules for the rest. Splitting, counting and
 * cutting all build on that list, though counting and cutting skip it for ASCII.
 */
#include "foundation/GraphemeText.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <memory>

namespace orvane {

namespace {

struct BreakIteratorCloser {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// Offsets of every cluster boundary after the start, ending with the text's size.
std::vector<std::size_t> boundaries(std::string_view utf8) {
    std::vector<std::size_t> result;
    if (utf8.empty()) {
        return result;
    }
    if (GraphemeText::isSingleByteClusters(utf8)) {
        result.reserve(utf8.size());
        for (std::size_t i = 1; i <= utf8.size(); ++i) {
            result.push_back(i);
        }
        return result;
    }
    // Below U+0300 (where the combining marks begin) every code point but CR
    // before LF is a cluster of its own, so most Latin text needs no rules.
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
        const auto length = static_cast<int32_t>(utf8.size());
        int32_t offset = 0;
        UChar32 previous = 0;
        bool simple = true;
        while (offset < length && simple) {
            UChar32 c = 0;
            U8_NEXT(bytes, offset, length, c);
            // U8_NEXT yields a negative value for malformed bytes, so those go to ICU as well.
            simple = c >= 0 && c < 0x300 && !(previous == '\r' && c == '\n');
            previous = c;
            result.push_back(static_cast<std::size_t>(offset));
        }
        if (simple) {
            return result;
        }
        // Offsets gathered so far may be wrong: in "e" followed by U+0301 the scan has stored 1,
        // yet the cluster ends at 3.
        result.clear();
    }
    // Opening an iterator loads its rules; one per thread is reused.
    thread_local std::unique_ptr<UBreakIterator, BreakIteratorCloser> iterator = [] {
        UErrorCode openStatus = U_ZERO_ERROR;
        std::unique_ptr<UBreakIterator, BreakIteratorCloser> opened(
            ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &openStatus));
        // A failed open leaves null, and since this runs once per thread, later calls on that
        // thread also take the one-piece fallback.
        return U_SUCCESS(openStatus) ? std::move(opened) : nullptr;
    }();
    UErrorCode status = U_ZERO_ERROR;
    UText text = UTEXT_INITIALIZER;
    utext_openUTF8(&text, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
    if (iterator && U_SUCCESS(status)) {
        // The reused iterator must be bound to this call's text, or it would still walk the
        // previous one.
        ubrk_setUText(iterator.get(), &text, &status);
    }
    if (!iterator || U_FAILURE(status)) {
        // Without ICU's rules the text still counts as one unbroken piece.
        utext_close(&text);
        result.push_back(utf8.size());
        return result;
    }
    // For a UTF-8 UText, ICU reports positions in bytes, so they can slice the view directly.
    for (int32_t next = ubrk_next(iterator.get()); next != UBRK_DONE; next = ubrk_next(iterator.get())) {
        result.push_back(static_cast<std::size_t>(next));
    }
    utext_close(&text);
    // Callers rely on the last offset being the text's size; otherwise the tail would be lost.
    if (result.empty() || result.back() != utf8.size()) {
        result.push_back(utf8.size());
    }
    return result;
}

}  // namespace

bool GraphemeText::isSingleByteClusters(std::string_view text) {
    char previous = '\0';
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80 || (previous == '\r' && c == '\n')) {
            return false;
        }
        previous = c;
    }
    return true;
}

std::vector<std::string_view> GraphemeText::clusters(std::string_view utf8) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    for (const auto end : boundaries(utf8)) {
        result.push_back(utf8.substr(start, end - start));
        start = end;
    }
    return result;
}

std::size_t GraphemeText::count(std::string_view utf8) {
    return isSingleByteClusters(utf8) ? utf8.size() : boundaries(utf8).size();
}

std::string GraphemeText::prefix(std::string_view utf8, std::size_t limit) {
    // Zero must leave early, since limit - 1 below would wrap around.
    if (limit == 0) {
        return {};
    }
    if (isSingleByteClusters(utf8)) {
        return std::string(utf8.substr(0, limit));
    }
    const auto ends = boundaries(utf8);
    if (ends.size() <= limit) {
        return std::string(utf8);
    }
    // With "e", U+0301 and "x" the ends are 3 and 4, so a limit of 1 keeps 3 bytes.
    return std::string(utf8.substr(0, ends[limit - 1]));
}

}  // namespace orvane
