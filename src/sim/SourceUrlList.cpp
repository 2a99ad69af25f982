/*
 * Reads a list of source links from a JSON object, keeping their order and any duplicates; an
 * empty array gives an empty list.
 */
#include "sim/SourceUrlList.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

SourceUrlList requireSourceUrls(const Json& object, std::string_view key) {
    SourceUrlList urls;
    for (const Json& element : json::requireArray(json::requireMember(object, key), key)) {
        urls.push_back(json::asString(element, key));
    }
    return urls;
}

}  // namespace orvane
