#pragma once

#include <stdexcept>

namespace orvane {

// A failure of the loopback ingest endpoint or its path tokens, with the text
// the user is shown.
class DinkConnectionError : public std::runtime_error {
public:
    enum class Kind {
        tokenGenerationFailed,
        tokenStorageFailed,
        invalidPort,
    };

    explicit DinkConnectionError(Kind kind);

    Kind kind() const { return kind_; }

    friend bool operator==(const DinkConnectionError& a, const DinkConnectionError& b) { return a.kind_ == b.kind_; }

private:
    Kind kind_;
};

}  // namespace orvane
