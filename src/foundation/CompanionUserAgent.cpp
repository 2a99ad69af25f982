/*
 * Joins the pieces into one header value; version "1.2.0" makes it start with "orvane-rs/1.2.0
 * (Linux companion".
 */
#include "foundation/CompanionUserAgent.h"

#include "foundation/AppIdentity.h"

namespace orvane {

std::string companionUserAgent(std::string_view version) {
    return "orvane-rs/" + std::string(version) + " (Linux companion; contact: " + kAppContact + ")";
}

}  // namespace orvane
