/*
 * Turns an untyped value into JSON for the logs, walking arrays element by element and naming
 * objects instead of writing out their contents.
 */
#include "runtime/value_json.h"

#include <cmath>

#include "runtime/store.h"

namespace runtime {

nlohmann::json toLogJson(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Undefined:
    case Value::Kind::Null:
      return nullptr;
    case Value::Kind::Bool:
      return v.asBool();
    case Value::Kind::Number: {
      double d = v.asNumber();
      if (std::isnan(d)) return "NaN";
      if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
      // Whole numbers smaller than 2^53 in size are written as integers, so 2.0 logs as 2 and -0.0
      // as 0, while 1.5 falls through and stays a double.
      if (d == std::trunc(d) && std::fabs(d) < 9.007199254740992e15)
        return static_cast<std::int64_t>(d);
      return d;
    }
    case Value::Kind::String:
      return v.asString();
    case Value::Kind::Array: {
      nlohmann::json out = nlohmann::json::array();
      const Array& a = v.asArray();
      for (std::size_t i = 0; i < a.length(); ++i) out.push_back(toLogJson(a.get(i)));
      return out;
    }
    case Value::Kind::Object: {
      if (!v.asObject()) return nullptr;
      if (auto* store = dynamic_cast<const LocalStore*>(v.asObject().get()))
        return {{"store", store->name()}};
      return v.asObject()->describe();
    }
  }
  return nullptr;
}

}  // namespace runtime
