#pragma once

#include <nlohmann/json.hpp>

#include "runtime/value.h"

namespace runtime {

// A value as the logs show it: NaN as "NaN", undefined and holes as null, graphics by their
// symbol name, stores as {"store": name}.
nlohmann::json toLogJson(const Value& v);

}  // namespace runtime
