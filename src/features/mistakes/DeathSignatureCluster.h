#pragma once

#include <cstdint>
#include <string>

namespace orvane {

// The way several recent deaths at an encounter had in common.
struct DeathSignatureCluster {
    std::int64_t count = 0;  // deaths in the cluster, at least 2
    std::int64_t total = 0;  // usable recent deaths considered
    std::string waveLabel;
    std::string styleLabel;   // the killer's style and " hit"
    std::string prayerLabel;  // the overhead and " up", or "no overhead"
    bool suppliesToSpare = false;

    // "4 of 9 recent deaths: magic hit with no overhead, waves 60–69, supplies to spare."
    std::string headline() const;

    friend bool operator==(const DeathSignatureCluster&, const DeathSignatureCluster&) = default;
};

}  // namespace orvane
