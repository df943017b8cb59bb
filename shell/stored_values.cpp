#include "shell/stored_values.h"

#include <cmath>

namespace stored {

namespace {

// A value as the trace shows it: a text in quotes, so that "50" and 50 read apart.
std::string described(const runtime::Value& value) {
  if (value.isString()) return "\"" + value.asString() + "\"";
  if (value.isArray()) return "a table of " + std::to_string(value.asArray().length()) + " entries";
  return value.toString();
}

}  // namespace

bool holds(runtime::Runtime& rt, const runtime::LocalStore& store, const std::string& place,
           const runtime::Value& value, const Shape& shape) {
  if (value.isUndefined()) return false;
  if (shape.holds(value)) return true;
  rt.trace("store " + store.name() + ": " + place + " holds " + described(value) +
           ", where the game writes " + shape.name + "; read as absent");
  return false;
}

void keepEntries(runtime::Runtime& rt, const runtime::LocalStore& store, const std::string& key,
                 const runtime::Array& table, std::size_t first, std::size_t last,
                 const Shape& shape, const std::function<runtime::Value(std::size_t)>& absent) {
  for (std::size_t n = first; n <= last; ++n) {
    runtime::Value entry = table.get(n);
    if (entry.isUndefined() || holds(rt, store, key + "[" + std::to_string(n) + "]", entry, shape))
      continue;
    if (absent)
      table.set(n, absent(n));
    else
      table.remove(n);
  }
}

bool wholeNumberIn(const runtime::Value& value, double least, double most) {
  if (!value.isNumber()) return false;
  double n = value.asNumber();
  return n >= least && n <= most && std::trunc(n) == n;
}

}  // namespace stored
