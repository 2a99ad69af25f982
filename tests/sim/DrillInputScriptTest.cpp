/*
 * Checks the text format for scripted drill inputs: one request per line, led by its tick, grouped
 * by tick in the parsed result. Bad text raises std::invalid_argument, whose exact wording is
 * checked.
 */
#include "sim/DrillInputScript.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvane {
namespace {

using Request = DrillInputScript::Request;

TEST(DrillInputScript, ReadsEveryRequest) {
    // The text mixes CRLF and LF endings, leading blanks, a tab, a negative coordinate and a last
    // line without a newline. Requests sharing a tick must keep their written order.
    const auto script = DrillInputScript::parse(
        "# a comment\n"
        "\n"
        "3 overhead magic\r\n"
        "3 key Q\n"
        "  4\tmove 5 -2\n"
        "7 slot 8\n7 run\n7 tag healer-1\n7 healer 2\n7 quick-prayer");
    const std::map<std::int64_t, std::vector<Request>> expected{
        {3, {{Request::Kind::overhead, "magic"}, {Request::Kind::key, "Q"}}},
        {4, {{Request::Kind::move, "", 5, -2}}},
        {7,
         {{Request::Kind::slot, "", 8},
          {Request::Kind::run},
          {Request::Kind::tag, "healer-1"},
          {Request::Kind::healer, "", 2},
          {Request::Kind::quickPrayer}}},
    };
    EXPECT_EQ(script.requests(), expected);
    EXPECT_TRUE(DrillInputScript::parse("").requests().empty());
}

TEST(DrillInputScript, RefusesBadLinesWithTheirNumber) {
    struct Case {
        std::string text;
        const char* message;
    };
    // The oversized text is a single comment line, so only the size limit can refuse it, and its
    // message carries no line number.
    const Case cases[] = {
        {"1 run\nx run", "line 2: the tick must be a whole number from 1 to 10000000"},
        {"0 run", "line 1: the tick must be a whole number from 1 to 10000000"},
        {"10000001 run", "line 1: the tick must be a whole number from 1 to 10000000"},
        {"99999999999999999999999 run", "line 1: the tick must be a whole number from 1 to 10000000"},
        {"5", "line 1: a request is missing after the tick"},
        {"5 dance", "line 1: unknown request \"dance\""},
        {"5 overhead melee", "line 1: the overhead is magic, ranged or off"},
        {"5 move 1", "line 1: \"move\" takes 2 arguments"},
        {"5 move 1 two", "line 1: \"two\" is not a whole number"},
        {"5 run now", "line 1: \"run\" takes 0 arguments"},
        {"5 slot 1.5", "line 1: \"1.5\" is not a whole number"},
        {std::string(DrillInputScript::maximumBytes + 1, '#'), "the input file is larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        try {
            DrillInputScript::parse(c.text);
            // Reached only if parsing did not throw; the text is cut to 40 characters because one
            // case exceeds a megabyte.
            ADD_FAILURE() << "accepted: " << c.text.substr(0, 40);
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace orvane
