#pragma once

// One definition for the store and the feature that owns it.
#include "features/dps/DpsCombatStyle.h"
