/*
 * Converts one gear tier to and from JSON, with the tier as its text form and the item slugs in
 * their given order.
 */
#include "records/teaching/GameGuideGearTier.h"

#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"

namespace orvane {

GameGuideGearTier GameGuideGearTier::fromJson(const Json& value) {
    json::requireObject(value);
    const std::string raw = json::requireString(value, "tier");
    const auto tier = guideGearTier(raw);
    // An unknown name is refused, not read as the default budget tier: "best" throws with "unknown
    // gear tier best".
    if (!tier) {
        throw JsonDecodingError("tier", "unknown gear tier " + raw);
    }
    GameGuideGearTier gearTier{*tier, {}};
    for (const Json& slug : json::requireArray(json::requireMember(value, "itemSlugs"), "itemSlugs")) {
        gearTier.itemSlugs.push_back(json::asString(slug, "itemSlugs"));
    }
    return gearTier;
}

Json GameGuideGearTier::toJson() const { return Json{{"tier", std::string(rawValue(tier))}, {"itemSlugs", itemSlugs}}; }

}  // namespace orvane
