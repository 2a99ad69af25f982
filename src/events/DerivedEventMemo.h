#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "events/DerivedEventWrites.h"
#include "events/RawPlayerEvent.h"

namespace orvane {

// What stored events derive, kept by event id for a page that sums up the
// same recent events on every change: a stored event never changes, so each
// payload is read once while the page shows it, not once per post.
class DerivedEventMemo {
public:
    const DerivedEventWrites& of(const RawPlayerEvent& event);
    // Forgets the events no longer listed, once it holds more than twice as many.
    void keepOnly(const std::vector<RawPlayerEvent>& events);
    std::size_t size() const { return byID_.size(); }

private:
    std::unordered_map<std::string, DerivedEventWrites> byID_;
};

}  // namespace orvane
