#pragma once

namespace orvane {

// Who asked for a hiscores fetch: only manual fetches wait out the debounce
// and the service's cool-down; automatic callers decide for themselves.
enum class HiscoresRefreshTrigger { automatic, manual };

}  // namespace orvane
