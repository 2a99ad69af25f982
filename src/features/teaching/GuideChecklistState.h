#pragma once

#include <string>

namespace orvane {

// What the captured data says about one checklist line. A missing capture is
// `unknown` with the data it lacks, never `unmet`.
class GuideChecklistState {
public:
    enum class Kind { met, unmet, unknown };

    static GuideChecklistState met() { return {Kind::met, {}}; }
    static GuideChecklistState unmet(std::string reason) { return {Kind::unmet, std::move(reason)}; }
    static GuideChecklistState unknown(std::string reason) { return {Kind::unknown, std::move(reason)}; }

    Kind kind() const { return kind_; }
    // The text shown to the player; empty for `met`.
    const std::string& reason() const { return reason_; }

    friend bool operator==(const GuideChecklistState&, const GuideChecklistState&) = default;

private:
    GuideChecklistState(Kind kind, std::string reason) : kind_(kind), reason_(std::move(reason)) {}

    Kind kind_;
    std::string reason_;
};

}  // namespace orvane
