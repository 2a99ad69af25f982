#pragma once

#include <nlohmann/json.hpp>

#include "foundation/JsonFwd.h"
