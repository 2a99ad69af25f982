#include "features/mistakes/MistakeEvidence.h"

#include "foundation/Json.h"

namespace orvane {

std::string MistakeEvidence::encode(const Json& object, Slash slash) {
    if (!object.is_object()) {
        return "{}";
    }
    std::string text;
    try {
        text = object.dump();  // strict: invalid UTF-8 throws
    } catch (const Json::exception&) {
        return "{}";
    }
    if (slash == Slash::keep) {
        return text;
    }
    // Outside strings a compact dump has no "/", so every one is inside a string.
    std::string escaped;
    escaped.reserve(text.size() + 8);
    for (const char c : text) {
        if (c == '/') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

}  // namespace orvane
