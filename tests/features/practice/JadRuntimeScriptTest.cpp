/*
 * Checks the small script that hands launch settings to the Jad page. Settings are stored as hooks
 * in UserDefaults; consumeHooks reads them and removes them, and configurationScript turns the
 * result and a seed into JavaScript text. The order matters: a second consumeHooks on the same
 * defaults finds nothing and yields the default script. The expected text is compared character by
 * character, spacing included.
 */
#include "features/practice/JadRuntimeScript.h"

#include <gtest/gtest.h>

#include "foundation/Json.h"
#include "foundation/UserDefaults.h"

namespace orvane {
namespace {

// The arguments are inserted as they stand, so a caller passes JavaScript source: an actor id must
// bring its own quotes, and an absent value is the word null.
std::string expectedJadScript(const std::string& seed, const std::string& autoStart, const std::string& pause,
                              const std::string& actor) {
    return "window.__ORVANE_JAD_CONFIG__ = {\n  seed: " + seed + ",\n  autoStart: " + autoStart +
           ",\n  pauseAfterTick: " + pause + ",\n  contextActorID: " + actor + "\n};";
}

TEST(JadRuntimeScript, HooksShapeTheScriptOnceAndAreGone) {
    struct Case {
        const char* name;
        std::optional<Json> autoStart, pause, actor;
        std::string expected;
    };
    // A hook of the wrong type counts as absent instead of being converted: the text "3" does not
    // pause at 3, and the text "true" does not start the page. A pause must also be above zero.
    const Case cases[] = {
        {"no hooks", {}, {}, {}, expectedJadScript("1734480000123", "false", "null", "null")},
        {"pause and auto-start", Json(true), Json(3), {}, expectedJadScript("1734480000123", "true", "3", "null")},
        {"a Jad", {}, {}, Json("jad-2"), expectedJadScript("1734480000123", "false", "null", "\"jad-2\"")},
        {"a healer",
         {},
         {},
         Json("jad-1-healer-4"),
         expectedJadScript("1734480000123", "false", "null", "\"jad-1-healer-4\"")},
        {"pause 0", {}, Json(0), {}, expectedJadScript("1734480000123", "false", "null", "null")},
        {"pause -1", {}, Json(-1), {}, expectedJadScript("1734480000123", "false", "null", "null")},
        {"pause as text", {}, Json("3"), {}, expectedJadScript("1734480000123", "false", "null", "null")},
        {"auto-start as text", Json("true"), {}, {}, expectedJadScript("1734480000123", "false", "null", "null")},
        {"an actor id as a number", {}, {}, Json(2), expectedJadScript("1734480000123", "false", "null", "null")},
    };
    for (const Case& c : cases) {
        UserDefaults defaults;
        // An unrelated key shows that consuming removes the hooks without clearing the rest of the
        // store.
        defaults.setValue("orvane.other", Json("kept"));
        if (c.autoStart)
            defaults.setValue(JadRuntimeScript::autoStartKey, *c.autoStart);
        if (c.pause)
            defaults.setValue(JadRuntimeScript::pauseAfterTickKey, *c.pause);
        if (c.actor)
            defaults.setValue(JadRuntimeScript::contextActorIDKey, *c.actor);
        EXPECT_EQ(JadRuntimeScript::consumeHooks(defaults).configurationScript(1734480000123ULL), c.expected) << c.name;
        for (const auto key : {JadRuntimeScript::autoStartKey, JadRuntimeScript::pauseAfterTickKey,
                               JadRuntimeScript::contextActorIDKey}) {
            EXPECT_FALSE(defaults.value(key)) << c.name << ": " << key << " is still stored";
        }
        EXPECT_EQ(defaults.stringValue("orvane.other"), "kept") << c.name;
        EXPECT_EQ(JadRuntimeScript::consumeHooks(defaults), JadRuntimeScript{}) << c.name << ": a later page";
    }
}

TEST(JadRuntimeScript, OnlyWholeActorIDsAreQuoted) {
    // The whole text must match, in lower case and with ASCII digits; U+0663 is a digit in Unicode
    // but is refused. A quote inside an id would end the string literal in the script.
    const std::pair<const char*, bool> cases[] = {
        {"jad-2", true},
        {"jad-1-healer-4", true},
        {"jad-10-healer-12", true},
        {"jad-", false},
        {"jad-1-healer-", false},
        {"healer-1", false},
        {"xjad-2", false},
        {"jad-2 ", false},
        {" jad-2", false},
        {"jad-2x", false},
        {"jad-2-healer-4-", false},
        {"JAD-2", false},
        {"jad-2\";alert(1);//", false},
        {"jad-\u0663", false},
        {"", false},
    };
    for (const auto& [text, accepted] : cases) {
        EXPECT_EQ(JadRuntimeScript::isContextActorID(text), accepted) << text;
        // Built directly, without consumeHooks, so configurationScript has to check the id itself
        // and write null for a refused one.
        const JadRuntimeScript script{false, std::nullopt, std::string(text)};
        EXPECT_EQ(script.configurationScript(7).find("contextActorID: null") != std::string::npos, !accepted) << text;
    }
    // The largest 64-bit seed must come out in full, and a pause of 0 becomes null here too.
    EXPECT_EQ((JadRuntimeScript{true, 0, std::nullopt}).configurationScript(18446744073709551615ULL),
              expectedJadScript("18446744073709551615", "true", "null", "null"));
}

}  // namespace
}  // namespace orvane
