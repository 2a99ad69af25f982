#pragma once

#include <stdexcept>
#include <string>

namespace orvane {

// A JSON document that does not have the shape a decoder expects.
class JsonDecodingError : public std::runtime_error {
public:
    JsonDecodingError(std::string key, std::string problem);

    const std::string& key() const { return key_; }
    const std::string& problem() const { return problem_; }

private:
    std::string key_;
    std::string problem_;
};

}  // namespace orvane
