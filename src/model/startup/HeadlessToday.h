#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

#include "foundation/Instant.h"
#include "foundation/JsonFwd.h"
#include "foundation/ManualExecutor.h"
#include "model/DevAppModelCollaborators.h"

namespace orvane {

class DevAppModel;

// The developer print of the Today read-outs: starts the model over the real
// stores (never the network or the plug-in port), then prints every read-out
// as one JSON object.
class HeadlessToday {
public:
    HeadlessToday() = delete;

    // "2026-01-05T08:00:00Z", with or without milliseconds; only "Z".
    static std::optional<Instant> parseNow(std::string_view text);

    // The model over the data folder, its clock standing at `now` when one is given.
    static int run(const std::optional<std::filesystem::path>& dataDirectory, std::optional<Instant> now,
                   std::ostream& out);
    // Bootstraps a model of these collaborators (their main executor is
    // `main`, drained here), prints the report and returns the exit code.
    static int run(ManualExecutor& main, DevAppModelCollaborators collaborators, std::ostream& out);

    // Every read-out at the model's clock, keyed by its name.
    static Json report(const DevAppModel& model);
};

}  // namespace orvane
