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
struct Shape {
  const char* name;
  bool (*holds)(const runtime::Value&);
};

// True when the value has the shape. An absent value is false, silently; a value of any other
// shape is false and traced.
bool holds(runtime::Runtime& rt, const runtime::LocalStore& store, const std::string& place,
           const runtime::Value& value, const Shape& shape);

// Every entry first..last of a stored table that holds a value of another shape is traced and
// made absent: a hole, or what `absent` gives for that entry where a hole would not do.
void keepEntries(runtime::Runtime& rt, const runtime::LocalStore& store, const std::string& key,
                 const runtime::Array& table, std::size_t first, std::size_t last,
                 const Shape& shape,
                 const std::function<runtime::Value(std::size_t)>& absent = nullptr);

// A whole number from least to most, as an int field holds it.
bool wholeNumberIn(const runtime::Value& value, double least, double most);

// A key that holds a whole table.
inline constexpr Shape kTable{"a table", [](const runtime::Value& v) { return v.isArray(); }};

}  // namespace stored
