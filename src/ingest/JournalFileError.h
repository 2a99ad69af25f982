#pragma once

#include <stdexcept>
#include <string>

namespace orvane {

// A journal file that cannot be imported; the text is what the user is shown
// after "Import failed: ".
class JournalFileError : public std::runtime_error {
public:
    enum class Kind {
        tooLarge,
        unreadable,
        notUTF8,
    };

    // `detail` is the system's description of a read failure (unreadable only).
    explicit JournalFileError(Kind kind, const std::string& detail = {});

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace orvane
