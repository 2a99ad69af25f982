#pragma once

#include <string_view>

namespace orvane {

// The tables of content-pack schema 5, as the reader queries them. The pack
// builder creates them and tests build small packs from them.
class ContentPackSchema {
public:
    static constexpr std::string_view version = "5";

    // The CREATE statements of every table, the full-text index included.
    static std::string_view sql();

    ContentPackSchema() = delete;
};

}  // namespace orvane
