#pragma once

#include <stdexcept>

namespace orvane {

// A screenshot the store will not keep, or no folder to keep it in; the text
// is what the user is shown. File-system failures arrive as the system's errors.
class EventMediaStoreError : public std::runtime_error {
public:
    enum class Kind {
        dataDirectoryUnavailable,
        emptyPayload,
        invalidEventID,
        notPNG,
    };

    explicit EventMediaStoreError(Kind kind);

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace orvane
