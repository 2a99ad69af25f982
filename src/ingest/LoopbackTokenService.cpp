/*
 * Builds the name by appending a fixed suffix per route to the application id.
 */
#include "ingest/LoopbackTokenService.h"

#include "foundation/AppIdentity.h"

namespace orvane {

std::string loopbackTokenServiceName(LoopbackTokenService service) {
    return std::string(kAppId) + (service == LoopbackTokenService::dink ? ".dink" : ".connect");
}

}  // namespace orvane
