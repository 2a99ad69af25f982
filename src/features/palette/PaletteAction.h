/*
 * Describes a palette command as plain data, so rows can be built, stored and compared without
 * touching the application. Each alternative is a small struct holding just the ids or records its
 * command needs, and a variant holds one of them. PaletteExecution later visits that variant and
 * turns it into calls on a PaletteCommandTarget.
 */
#pragma once

#include <string>
#include <variant>

#include "features/shell/RootDestination.h"
#include "features/tools/ToolsSection.h"
#include "records/content/GameSearchResult.h"

namespace orvane {

// What choosing a palette row does.
struct PaletteAction {
    struct Navigate {
        RootDestination destination;
        friend bool operator==(const Navigate&, const Navigate&) = default;
    };
    struct StartTimer {
        std::string growthKind;
        friend bool operator==(const StartTimer&, const StartTimer&) = default;
    };
    struct StartRoutine {
        std::string routineID;
        friend bool operator==(const StartRoutine&, const StartRoutine&) = default;
    };
    // Execution passes both ids to toggleRoutineStep(), so rows are built only for steps still
    // open.
    struct MarkStepDone {
        std::string routineID;
        std::string stepID;
        friend bool operator==(const MarkStepDone&, const MarkStepDone&) = default;
    };
    struct OpenCodex {
        GameSearchResult entity;
        friend bool operator==(const OpenCodex&, const OpenCodex&) = default;
    };
    struct OpenTool {
        ToolsSection tool;
        friend bool operator==(const OpenTool&, const OpenTool&) = default;
    };
    // Carries no data but still needs its own equality, because the variant can be compared only
    // if every alternative can.
    struct RunAudit {
        friend bool operator==(const RunAudit&, const RunAudit&) = default;
    };
    struct ToggleMiniPanel {
        friend bool operator==(const ToggleMiniPanel&, const ToggleMiniPanel&) = default;
    };
    struct AddNote {
        friend bool operator==(const AddNote&, const AddNote&) = default;
    };
    struct ExportData {
        friend bool operator==(const ExportData&, const ExportData&) = default;
    };
    // Performed as opening the DPS calculator tool.
    struct ShowMaxHit {
        friend bool operator==(const ShowMaxHit&, const ShowMaxHit&) = default;
    };

    using Value = std::variant<Navigate, StartTimer, StartRoutine, MarkStepDone, OpenCodex, OpenTool, RunAudit,
                               ToggleMiniPanel, AddNote, ExportData, ShowMaxHit>;
    Value value;

    friend bool operator==(const PaletteAction&, const PaletteAction&) = default;
};

}  // namespace orvane
