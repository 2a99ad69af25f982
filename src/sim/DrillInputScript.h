#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class DrillSessionModel;

// Scripted player input for a headless drill, one request per line:
//
//   TICK overhead magic|ranged|off     TICK key K      TICK move X Y
//   TICK slot N                        TICK run        TICK tag ACTOR-ID
//   TICK healer N                      TICK quick-prayer
//
// Each request is made just before that tick runs, through the same calls a
// screen makes; blank lines and lines starting with "#" are skipped. The text
// comes from outside, so anything else is refused with its line number.
class DrillInputScript {
public:
    static constexpr std::size_t maximumBytes = 1024 * 1024;
    static constexpr std::int64_t maximumTick = 10'000'000;

    struct Request {
        enum class Kind { overhead, key, move, slot, run, tag, healer, quickPrayer };
        Kind kind = Kind::run;
        std::string text{};
        std::int64_t x = 0;
        std::int64_t y = 0;

        friend bool operator==(const Request&, const Request&) = default;
    };

    // Throws std::invalid_argument naming the first bad line.
    static DrillInputScript parse(std::string_view text);

    const std::map<std::int64_t, std::vector<Request>>& requests() const { return requests_; }
    // Makes the requests of that tick on the model, in file order.
    void applyBefore(std::int64_t tick, DrillSessionModel& model) const;

private:
    std::map<std::int64_t, std::vector<Request>> requests_;
};

}  // namespace orvane
