/*
 * Reports which preset column failed and in which direction. The factories are the way in, and
 * what() carries the finished message.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace orvane {

// A stored preset text that is not UTF-8, named by its column.
class DpsLoadoutCodecError : public std::runtime_error {
public:
    enum class Kind { encodingFailed, decodingFailed };

    static DpsLoadoutCodecError encodingFailed(std::string field);
    static DpsLoadoutCodecError decodingFailed(std::string field);

    Kind kind() const { return kind_; }
    const std::string& field() const { return field_; }

    // The message is left out because it follows from kind and field.
    friend bool operator==(const DpsLoadoutCodecError& a, const DpsLoadoutCodecError& b) {
        return a.kind_ == b.kind_ && a.field_ == b.field_;
    }

private:
    // Private so that the message cannot drift from the kind and field.
    DpsLoadoutCodecError(Kind kind, std::string field, const std::string& description)
        : std::runtime_error(description), kind_(kind), field_(std::move(field)) {}

    Kind kind_;
    std::string field_;
};

}  // namespace orvane
