/*
 * Builds the preset codec errors, putting the column name into both the message and the field.
 */
#include "records/dps/DpsLoadoutCodecError.h"

namespace orvane {

DpsLoadoutCodecError DpsLoadoutCodecError::encodingFailed(std::string field) {
    // Must come before the return, which moves field away and would leave the message without its
    // column name.
    const auto description = "Could not encode DPS loadout field " + field + ".";
    return {Kind::encodingFailed, std::move(field), description};
}

DpsLoadoutCodecError DpsLoadoutCodecError::decodingFailed(std::string field) {
    const auto description = "Could not decode DPS loadout field " + field + ".";
    return {Kind::decodingFailed, std::move(field), description};
}

}  // namespace orvane
