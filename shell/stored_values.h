#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "runtime/runtime.h"
#include "runtime/store.h"

// The game reads back from its stores only what it writes there. Anything else found under a key,
// or in an entry of a key's table, is damage: it is traced, naming the store and the place it was
// found in, and read as absent, so that a damaged file costs no more than it has already lost.
namespace stored {

// What the game writes in one place, named as the trace names it.
struct ValueRule {
  const char* name;
  bool (*matches)(const runtime::Value&);
};

// True when the value is one the rule allows. An absent value is false, silently; any other value
// is false and traced.
bool checkStored(runtime::Runtime& rt, const runtime::LocalStore& store, const std::string& place,
                 const runtime::Value& value, const ValueRule& rule);

// Every entry first..last of a stored table that holds a value the rule does not allow is traced
// and made absent: a hole, or what `absent` gives for that entry where a hole would not do. Holes
// are left as they are.
void dropForeignEntries(runtime::Runtime& rt, const runtime::LocalStore& store,
                        const std::string& key, const runtime::Array& table, std::size_t first,
                        std::size_t last, const ValueRule& rule,
                        const std::function<runtime::Value(std::size_t)>& absent = nullptr);

// A key that holds a whole table.
inline constexpr ValueRule kTable{"a table", [](const runtime::Value& v) { return v.isArray(); }};

// The table a key holds; where it holds none, `firstUse` takes its place in the store, and is
// what is returned.
runtime::Array storedTable(runtime::Runtime& rt, runtime::LocalStore& store, const std::string& key,
                           const runtime::Value& firstUse);

// A whole number from least to most, as an int field holds it.
bool wholeNumberIn(const runtime::Value& value, double least, double most);

}  // namespace stored
