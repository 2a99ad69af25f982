/*
 * Gives each destination its display texts and decides which ones are listed and which is shown
 * first. One private switch holds the three texts per destination, and the public accessors each
 * pick one field of it. The views point at string literals, so they stay valid after the temporary
 * struct is gone.
 */
#include "features/shell/RootDestination.h"

namespace orvane {
namespace {

struct DestinationTexts {
    std::string_view title;
    std::string_view systemImage;
    std::string_view assetName;
};

// Titles need not match the enumerator: routines reads "Plans", codex "Library" and profile
// "Account".
DestinationTexts texts(RootDestination destination) {
    switch (destination) {
        case RootDestination::today:
            return {"Today", "house", "NavToday"};
        case RootDestination::sessions:
            return {"Sessions", "clock.arrow.circlepath", "SessionHourglass"};
        case RootDestination::tools:
            return {"Tools", "wrench.and.screwdriver", "NavTools"};
        case RootDestination::routines:
            return {"Plans", "checklist", "NavRoutines"};
        case RootDestination::goals:
            return {"Goals", "scope", "NavGoals"};
        case RootDestination::codex:
            return {"Library", "books.vertical", "NavCodex"};
        case RootDestination::profile:
            return {"Account", "person.crop.circle", "NavProfile"};
        case RootDestination::settings:
            return {"Settings", "gearshape", "NavSettings"};
    }
    // Reached only by a value outside the enumeration, which gets three empty texts.
    return {};
}

}  // namespace

std::string_view rootDestinationTitle(RootDestination destination) { return texts(destination).title; }

std::string_view rootDestinationSystemImage(RootDestination destination) { return texts(destination).systemImage; }

std::string_view rootDestinationAssetName(RootDestination destination) { return texts(destination).assetName; }

const std::array<RootDestination, 8>& allRootDestinations() {
    // Static storage keeps the returned reference valid after the call. A new enumerator must be
    // added here by hand, as well as in the switch above.
    static constexpr std::array<RootDestination, 8> all{
        RootDestination::today, RootDestination::sessions, RootDestination::tools,   RootDestination::routines,
        RootDestination::goals, RootDestination::codex,    RootDestination::profile, RootDestination::settings,
    };
    return all;
}

RootDestination initialRootDestination(const std::optional<std::string>& backgroundPracticeScenario) {
    return backgroundPracticeScenario ? RootDestination::tools : RootDestination::today;
}

std::vector<RootDestination> navigationDestinations() {
    std::vector<RootDestination> listed;
    for (const RootDestination destination : allRootDestinations()) {
        // Leaves seven of the eight, still in declaration order.
        if (destination != RootDestination::settings) {
            listed.push_back(destination);
        }
    }
    return listed;
}

}  // namespace orvane
