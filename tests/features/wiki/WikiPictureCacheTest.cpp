/*
 * Checks the cache that finds a picture for a page title, and the glyphs that stand for items and
 * bosses. A lookup takes up to two requests: a query that names the image address, then the image
 * itself. The outcome is kept in a folder, and opening a second cache on the same folder and
 * transport plays the part of a later run. Request counts then show whether an answer came from
 * disk or from the transport.
 */
#include "features/wiki/WikiPictureCache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "features/codex/LibraryPictureGlyph.h"
#include "features/wiki/WikiFakes.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedWikiTransport;

// The length is given as 8, the size of the PNG signature. What follows is not image data, so the
// cache has to accept a body without decoding it.
const std::string pngBytes = std::string("\x89PNG\r\n\x1a\n", 8) + "pixels";

// Builds the query's answer with the given image address. The address is pasted into the JSON
// unescaped, so it must not hold quotes or backslashes.
HTTPTransportResponse imageReply(const std::string& source) {
    return HTTPTransportResponse(R"({"query":{"pages":{"42":{"title":"Abyssal whip","thumbnail":{"source":")" + source +
                                     R"(","width":36,"height":32}}}}})",
                                 200, {});
}

HTTPTransportResponse bytesReply(const std::string& body, int status = 200) {
    return HTTPTransportResponse(body, status, {});
}

// Holds what outlasts a single cache: the folder and the transport. Caches from open() share both,
// so the request count runs on across them.
struct PictureHarness {
    testing::TempDirectory folder;
    std::shared_ptr<ScriptedWikiTransport> transport = std::make_shared<ScriptedWikiTransport>();
    std::unique_ptr<WikiPictureCache> open() {
        return std::make_unique<WikiPictureCache>(folder.path() / "WikiPictures", transport, "1.0");
    }
};

TEST(WikiPictureCache, FetchesAPagesPictureOnceAndKeepsItOnDisk) {
    PictureHarness h;
    auto cache = h.open();
    // Replies are consumed in order, so the query's answer has to be scripted before the image
    // bytes.
    h.transport->script(imageReply("https://oldschool.runescape.wiki/images/Abyssal_whip.png?7d1a"));
    h.transport->script(bytesReply(pngBytes));
    const auto picture = cache->picture("Abyssal whip");
    ASSERT_TRUE(picture);
    EXPECT_EQ(std::string(picture->begin(), picture->end()), pngBytes);
    ASSERT_EQ(h.transport->requestCount(), 2u);
    const auto requests = h.transport->requests();
    EXPECT_TRUE(requests[0].url.starts_with("https://oldschool.runescape.wiki/api.php?action=query")) << requests[0].url;
    EXPECT_NE(requests[0].url.find("titles=Abyssal%20whip"), std::string::npos) << requests[0].url;
    // The image address is requested exactly as the query gave it, its own query part included.
    EXPECT_EQ(requests[1].url, "https://oldschool.runescape.wiki/images/Abyssal_whip.png?7d1a");

    // Kept: a later run, offline, still has it and asks nothing.
    const auto later = h.open();
    EXPECT_EQ(later->picture("Abyssal whip"), picture);
    EXPECT_EQ(later->cached("Abyssal whip"), picture);
    EXPECT_EQ(h.transport->requestCount(), 2u);
    // No title reaches a file name.
    for (const auto& entry : fs::directory_iterator(h.folder.path() / "WikiPictures")) {
        EXPECT_EQ(entry.path().filename().string().find("whip"), std::string::npos);
    }
}

TEST(WikiPictureCache, WhatIsNotAWikiPictureIsKeptAsNoneAndNotAskedAgain) {
    struct Case {
        const char* name;
        std::vector<HTTPTransportResponse> replies;
    };
    // Rows with one reply must be refused before an image is requested; the last two are refused
    // on the bytes. The too large body starts with a valid signature and exceeds the limit by the
    // 14 bytes of pngBytes, so size alone rules it out.
    const Case cases[] = {
        {"page without image", {bytesReply(R"({"query":{"pages":{"-1":{"title":"Nothing","missing":""}}}})")}},
        {"image on another host", {imageReply("https://example.com/whip.png")}},
        {"image over plain http", {imageReply("http://oldschool.runescape.wiki/images/Whip.png")}},
        {"not an image", {imageReply("https://oldschool.runescape.wiki/images/Whip.png"), bytesReply("<html>")}},
        {"too large",
         {imageReply("https://oldschool.runescape.wiki/images/Whip.png"),
          bytesReply(pngBytes + std::string(WikiPictureCache::maximumBytes, 'x'))}},
    };
    for (const auto& c : cases) {
        // A new folder per row keeps the outcome stored for "Nothing" in one row from answering
        // the next.
        PictureHarness h;
        auto cache = h.open();
        for (const auto& reply : c.replies) {
            h.transport->script(reply);
        }
        EXPECT_EQ(cache->picture("Nothing"), std::nullopt) << c.name;
        // picture() gives nullopt both for a page known to have no picture and for a failed
        // lookup; isSettled() tells them apart.
        EXPECT_TRUE(cache->isSettled("Nothing")) << c.name;
        const auto asked = h.transport->requestCount();
        // A second cache on the same folder must know the outcome without another request.
        EXPECT_EQ(h.open()->picture("Nothing"), std::nullopt) << c.name;
        EXPECT_EQ(h.transport->requestCount(), asked) << c.name;
    }
}

TEST(WikiPictureCache, OfflineStoresNothingAndAsksAgainOnlyInALaterRun) {
    PictureHarness h;
    auto cache = h.open();
    h.transport->script(ScriptedWikiTransport::unreachable());
    EXPECT_EQ(cache->picture("Abyssal whip"), std::nullopt);
    EXPECT_FALSE(cache->isSettled("Abyssal whip"));
    // The failure is remembered in memory only: this call sends nothing, yet the page stays
    // unsettled.
    EXPECT_EQ(cache->picture("Abyssal whip"), std::nullopt);
    EXPECT_EQ(h.transport->requestCount(), 1u);  // not again in this run

    // A 503 is treated like a lost connection: one request, no picture and nothing settled.
    h.transport->script(bytesReply("busy", 503));
    auto next = h.open();
    EXPECT_EQ(next->picture("Abyssal whip"), std::nullopt);
    EXPECT_FALSE(next->isSettled("Abyssal whip"));
    EXPECT_EQ(h.transport->requestCount(), 2u);
}

TEST(LibraryPictureGlyph, EachItemCategoryAndBossTypeHasItsGlyph) {
    struct ItemCase {
        const char* name;
        std::optional<DpsEquipmentSlot> slot;
        const char* glyph;
    };
    // Rows with a slot expect the glyph of that slot, and rows without one are told apart by name.
    // "Rune platebody" and "Death rune" share a word, but only the one without a slot expects the
    // wand.
    const ItemCase items[] = {
        {"Abyssal whip", DpsEquipmentSlot::weapon, "figure.fencing"},
        {"Rune platebody", DpsEquipmentSlot::body, "tshirt"},
        {"Dragon defender", DpsEquipmentSlot::shield, "shield.fill"},
        {"Ring of suffering", DpsEquipmentSlot::ring, "circle.circle"},
        {"Super combat potion(4)", std::nullopt, "flask"},
        {"Shark", std::nullopt, "fork.knife"},
        {"Ranarr seed", std::nullopt, "leaf"},
        {"Uncut diamond", std::nullopt, "diamond"},
        {"Runite ore", std::nullopt, "mountain.2"},
        {"Magic logs", std::nullopt, "tree"},
        {"Death rune", std::nullopt, "wand.and.stars"},
        {"Dragon bones", std::nullopt, "pawprint"},
        {"Coins", std::nullopt, "dollarsign.circle"},
        {"Clue scroll (elite)", std::nullopt, "scroll"},
        {"Bucket", std::nullopt, "shippingbox"},
    };
    for (const auto& c : items) {
        EXPECT_EQ(LibraryPictureGlyph::forItem(c.name, c.slot), c.glyph) << c.name;
    }
    const std::pair<const char*, const char*> bosses[] = {
        {"chambers-of-xeric", "building.castle"}, {"callisto", "xmark.octagon"},   {"tzkal-zuk", "flame"},
        {"zulrah", "drop"},                       {"general-graardor", "shield.fill"}, {"cerberus", "pawprint"},
        {"barrows-chests", "shippingbox"},
    };
    for (const auto& [slug, glyph] : bosses) {
        // Only the slug is set, so the rows differ in nothing else.
        GameBoss boss;
        boss.slug = slug;
        EXPECT_EQ(LibraryPictureGlyph::forBoss(boss), glyph) << slug;
    }
}

}  // namespace
}  // namespace orvane
