#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// A 128-bit identifier. Ordering follows the bytes, which is also the order
// of the canonical text in either letter case.
class Uuid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    explicit Uuid(const Bytes& bytes) : bytes_(bytes) {}

    // The 8-4-4-4-12 hexadecimal form, either letter case; nothing else.
    static std::optional<Uuid> parse(std::string_view text);

    // The canonical text in lower case.
    std::string text() const;
    const Bytes& bytes() const { return bytes_; }

    friend auto operator<=>(const Uuid&, const Uuid&) = default;

private:
    Bytes bytes_{};
};

}  // namespace orvane
