/*
 * Checks the rules that decide where a navigation in the wiki view may go, given its address,
 * whether it was a link click, the wiki host and the scheme of the app's own documents. One table
 * covers the decision for each kind of navigation, and a second test covers the narrower question
 * of which addresses may be handed to the desktop.
 */
#include <gtest/gtest.h>

#include "features/wiki/WikiNavigationPolicy.h"

namespace orvane {
namespace {

using Decision = WikiNavigationPolicy::Decision;

struct PolicyCase {
    const char* url;
    bool isLinkClick;
    Decision expected;
};

TEST(WikiNavigationPolicy, DecidesEachNavigationByKindHostAndScheme) {
    // The host is compared without regard to case but must match in full, so "OLDSCHOOL" goes to
    // the model and "sub.oldschool" opens outside. The click flag matters as much as the address:
    // a wiki page that is clicked goes to the model, while one reached otherwise is allowed, and
    // the document scheme is allowed only without a click.
    const PolicyCase cases[] = {
        {"https://OLDSCHOOL.runescape.wiki/w/X", true, Decision::handToModel},
        {"https://oldschool.runescape.wiki/w/Abyssal_whip#Combat", true, Decision::handToModel},
        {"https://example.org", true, Decision::openExternal},
        {"http://example.org/a?b=c", true, Decision::openExternal},
        {"mailto:a@b.c", true, Decision::openExternal},
        {"file:///x", true, Decision::cancel},
        {"javascript:alert(1)", true, Decision::cancel},
        {"data:text/html,x", true, Decision::cancel},
        {"steam://run/1", true, Decision::cancel},
        {"orvane-wiki:document/1", true, Decision::cancel},
        {"https://sub.oldschool.runescape.wiki/w/X", true, Decision::openExternal},
        {"https://oldschool.runescape.wiki/w/Special:Search?search=x", false, Decision::allow},
        {"orvane-wiki:document/2", false, Decision::allow},
        {"about:blank", false, Decision::cancel},
        {"https://example.org/form", false, Decision::cancel},
        {"file:///etc/passwd", false, Decision::cancel},
        {"", true, Decision::cancel},
        {"", false, Decision::cancel},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WikiNavigationPolicy::decide(c.url, c.isLinkClick, "oldschool.runescape.wiki", "orvane-wiki"),
                  c.expected)
            << c.url << (c.isLinkClick ? " (click)" : " (other)");
    }
}

TEST(WikiNavigationPolicy, OnlyWebAndMailAddressesGoToTheDesktop) {
    EXPECT_TRUE(WikiNavigationPolicy::mayOpenExternally("https://oldschool.runescape.wiki/w/Rune"));
    EXPECT_TRUE(WikiNavigationPolicy::mayOpenExternally("HTTP://example.org"));
    EXPECT_TRUE(WikiNavigationPolicy::mayOpenExternally("mailto:a@b.c"));
    EXPECT_FALSE(WikiNavigationPolicy::mayOpenExternally("file:///home/me/run.desktop"));
    EXPECT_FALSE(WikiNavigationPolicy::mayOpenExternally("javascript:alert(1)"));
    // A permitted scheme is not enough: a web address needs a host and a mail address needs
    // something after the colon. Text without a scheme is refused too.
    EXPECT_FALSE(WikiNavigationPolicy::mayOpenExternally("https:///no-host"));
    EXPECT_FALSE(WikiNavigationPolicy::mayOpenExternally("mailto:"));
    EXPECT_FALSE(WikiNavigationPolicy::mayOpenExternally("Rune platebody"));
}

}  // namespace
}  // namespace orvane
