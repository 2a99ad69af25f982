/*
 * Turns script text into requests grouped by tick, then replays them on a session model. Parsing
 * splits each line into words, checks the tick, the verb and the argument count, and throws at the
 * first bad line, so a script is returned whole or not at all. Replaying looks up one tick and
 * turns each stored request into a model call, relying on the checks made while parsing.
 */
#include "sim/DrillInputScript.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "sim/DrillSessionModel.h"

namespace orvane {

namespace {

// Runs of spaces and tabs count as one separator, so no word is ever empty. The views point into
// the line and are valid only as long as the script text.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> result;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
            ++at;
        }
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t') {
            ++at;
        }
        if (at > start) {
            result.push_back(line.substr(start, at - start));
        }
    }
    return result;
}

// The whole word must be a number that fits 64 bits: "12x" stops early and is refused, as are "+5"
// and an overflowing value. A minus sign is accepted.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

DrillInputScript DrillInputScript::parse(std::string_view text) {
    if (text.size() > maximumBytes) {
        throw std::invalid_argument(fmt::format("the input file is larger than {} bytes", maximumBytes));
    }
    DrillInputScript script;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    // Without a final newline, the end falls back to the text size and the next start lies past
    // it, which ends the loop. With one, a last empty line is read and skipped.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Drops the carriage return of a CRLF line end, which would otherwise stick to the last
        // word.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const auto parts = words(line);
        // Testing the first word lets an indented "#" line be skipped too. A "#" after a request
        // is not a comment; it counts as an argument.
        if (parts.empty() || parts[0].front() == '#') {
            continue;
        }
        const auto fail = [&](std::string_view why) {
            return std::invalid_argument(fmt::format("line {}: {}", lineNumber, why));
        };
        const auto tick = wholeNumber(parts[0]);
        if (!tick || *tick < 1 || *tick > maximumTick) {
            throw fail(fmt::format("the tick must be a whole number from 1 to {}", maximumTick));
        }
        // Must come before the verb is read and before 2 is subtracted from the unsigned size,
        // which would wrap for a single word.
        if (parts.size() < 2) {
            throw fail("a request is missing after the tick");
        }
        const std::string_view verb = parts[1];
        const std::size_t arguments = parts.size() - 2;
        const auto expectArguments = [&](std::size_t count) {
            if (arguments != count) {
                throw fail(fmt::format("\"{}\" takes {} argument{}", verb, count, count == 1 ? "" : "s"));
            }
        };
        // Reads the word at that index unchecked, so expectArguments has to run first.
        const auto number = [&](std::size_t index) {
            const auto value = wholeNumber(parts[index]);
            if (!value) {
                throw fail(fmt::format("\"{}\" is not a whole number", parts[index]));
            }
            return *value;
        };
        Request request;
        if (verb == "overhead") {
            expectArguments(1);
            if (parts[2] != "magic" && parts[2] != "ranged" && parts[2] != "off") {
                throw fail("the overhead is magic, ranged or off");
            }
            request = {Request::Kind::overhead, std::string(parts[2])};
        } else if (verb == "key") {
            expectArguments(1);
            request = {Request::Kind::key, std::string(parts[2])};
        } else if (verb == "move") {
            expectArguments(2);
            // Braced values are evaluated left to right, so a bad X is reported before a bad Y.
            // For "5 move 3 7" the words at 2 and 3 give x 3 and y 7.
            request = {Request::Kind::move, {}, number(2), number(3)};
        } else if (verb == "slot") {
            expectArguments(1);
            // Only the number's form is checked here; negative or large values are passed on to
            // the model.
            request = {Request::Kind::slot, {}, number(2)};
        } else if (verb == "run") {
            expectArguments(0);
            request = {Request::Kind::run};
        } else if (verb == "tag") {
            expectArguments(1);
            request = {Request::Kind::tag, std::string(parts[2])};
        } else if (verb == "healer") {
            expectArguments(1);
            request = {Request::Kind::healer, {}, number(2)};
        } else if (verb == "quick-prayer") {
            expectArguments(0);
            request = {Request::Kind::quickPrayer};
        } else {
            throw fail(fmt::format("unknown request \"{}\"", verb));
        }
        // Lines may come in any tick order; those sharing a tick keep their file order.
        script.requests_[*tick].push_back(std::move(request));
    }
    return script;
}

void DrillInputScript::applyBefore(std::int64_t tick, DrillSessionModel& model) const {
    const auto found = requests_.find(tick);
    if (found == requests_.end()) {
        return;
    }
    for (const Request& request : found->second) {
        switch (request.kind) {
            case Request::Kind::overhead:
                // The last case stands for "off", as parsing admits only the three words.
                model.setOverhead(request.text == "magic"    ? JadPrayer::magic
                                  : request.text == "ranged" ? JadPrayer::ranged
                                                             : JadPrayer::none);
                break;
            case Request::Kind::key:
                model.handleKey(request.text, "1", "2", "3");
                break;
            case Request::Kind::move:
                model.moveTo({request.x, request.y});
                break;
            case Request::Kind::slot:
                model.useSupply(request.x);
                break;
            case Request::Kind::run:
                model.toggleRun();
                break;
            case Request::Kind::tag:
                model.tagActor(request.text);
                break;
            case Request::Kind::healer:
                model.tagHealer(request.x);
                break;
            case Request::Kind::quickPrayer:
                model.toggleQuickPrayer();
                break;
        }
    }
}

}  // namespace orvane
