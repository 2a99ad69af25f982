#pragma once

// One definition for the store and the feature that owns it.
#include "features/goals/RoutineCadence.h"
