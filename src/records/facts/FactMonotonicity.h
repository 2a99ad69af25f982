#pragma once

namespace orvane {

// The rule that keeps a fact from moving backwards.
enum class FactMonotonicity { none, numericNondecreasing, falseToTrue };

}  // namespace orvane
