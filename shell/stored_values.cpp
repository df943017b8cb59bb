/*
 * Checks values read back from the local stores and replaces or removes those that break the rule
 * for their place. checkStored decides and writes the trace; the two table functions build on it,
 * one for a whole table and one for its entries.
 */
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

bool checkStored(runtime::Runtime& rt, const runtime::LocalStore& store, const std::string& place,
                 const runtime::Value& value, const ValueRule& rule) {
  if (value.isUndefined()) return false;
  if (rule.matches(value)) return true;
  rt.trace("store " + store.name() + ": " + place + " holds " + described(value) +
           ", where the game writes " + rule.name + "; read as absent");
  return false;
}

void dropForeignEntries(runtime::Runtime& rt, const runtime::LocalStore& store,
                        const std::string& key, const runtime::Array& table, std::size_t first,
                        std::size_t last, const ValueRule& rule,
                        const std::function<runtime::Value(std::size_t)>& absent) {
  // Both ends are included: first 1 and last 40 check forty entries and leave entry 0 alone.
  for (std::size_t n = first; n <= last; ++n) {
    runtime::Value entry = table.get(n);
    // Holes are passed over here because checkStored returns false for them too, and they would
    // otherwise be filled or removed.
    if (entry.isUndefined() ||
        checkStored(rt, store, key + "[" + std::to_string(n) + "]", entry, rule))
      continue;
    if (absent)
      table.set(n, absent(n));
    else
      table.remove(n);
  }
}

runtime::Array storedTable(runtime::Runtime& rt, runtime::LocalStore& store, const std::string& key,
                           const runtime::Value& firstUse) {
  // The result is read back as an array without another check, so firstUse must itself be one.
  if (!checkStored(rt, store, key, store.get(key), kTable)) store.set(key, firstUse);
  return store.get(key).asArray();
}

bool wholeNumberIn(const runtime::Value& value, double least, double most) {
  if (!value.isNumber()) return false;
  double n = value.asNumber();
  // For 1 to 40, 3 passes, while 3.5 fails because trunc gives 3. NaN fails the comparisons.
  return n >= least && n <= most && std::trunc(n) == n;
}

}  // namespace stored
