/*
 * Holds the slot storage of arrays and the rules by which values turn into truth, numbers and text
 * and are compared. Loose comparison builds on the conversions, so a change to toNumber or
 * toString also changes which values count as equal.
 */
#include "runtime/value.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace runtime {

// An empty slot is a hole, which is not the same as a slot holding undefined: get returns
// undefined for both, and only isHole tells them apart.
struct Array::Items {
  std::vector<std::optional<Value>> slots;
};

Array::Array() : items_(std::make_shared<Items>()) {}

Array Array::of(std::initializer_list<Value> values) {
  Array a;
  for (const Value& v : values) a.push(v);
  return a;
}

std::size_t Array::length() const {
  return items_->slots.size();
}

Value Array::get(std::size_t index) const {
  if (index >= items_->slots.size() || !items_->slots[index]) return Value();
  return *items_->slots[index];
}

bool Array::isHole(std::size_t index) const {
  return index >= items_->slots.size() || !items_->slots[index].has_value();
}

// Writing past the end fills the gap with holes: index 3 on an empty array gives length 4 with
// holes at 0 to 2. The method can be const because the slots lie behind a pointer.
void Array::set(std::size_t index, Value value) const {
  if (index >= items_->slots.size()) items_->slots.resize(index + 1);
  items_->slots[index] = std::move(value);
}

void Array::push(Value value) const {
  items_->slots.emplace_back(std::move(value));
}

void Array::setLength(std::size_t length) const {
  items_->slots.resize(length);
}

// Leaves a hole and keeps the length, so later elements do not move. An index past the end does
// nothing.
void Array::remove(std::size_t index) const {
  if (index < items_->slots.size()) items_->slots[index].reset();
}

bool Value::truthy() const {
  switch (kind()) {
    case Kind::Undefined:
    case Kind::Null:
      return false;
    case Kind::Bool:
      return asBool();
    case Kind::Number:
      // NaN is unequal to 0, so it needs a test of its own to count as false.
      return asNumber() != 0 && !std::isnan(asNumber());
    case Kind::String:
      return !asString().empty();
    case Kind::Array:
    case Kind::Object:
      return true;
  }
  return false;
}

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The whole text must be a number apart from space around it: "12px" gives NaN, and a blank text
// gives 0.
double parseNumber(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && isSpace(text[b])) ++b;
  while (e > b && isSpace(text[e - 1])) --e;
  if (b == e) return 0;
  std::string_view s(text.data() + b, e - b);
  if (s == "Infinity" || s == "+Infinity") return std::numeric_limits<double>::infinity();
  if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
  // A bare "0x" fails the length test and goes on to the decimal reading, which stops at the x and
  // gives NaN.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    std::uint64_t n = 0;
    auto r = std::from_chars(s.data() + 2, s.data() + s.size(), n, 16);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nan("");
    return static_cast<double>(n);
  }
  // std::from_chars takes no leading plus, so "+5" would otherwise give NaN.
  if (s[0] == '+') s.remove_prefix(1);
  double d = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), d);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nan("");
  return d;
}

}  // namespace

double Value::toNumber() const {
  switch (kind()) {
    case Kind::Undefined:
      return std::nan("");
    case Kind::Null:
      return 0;
    case Kind::Bool:
      return asBool() ? 1 : 0;
    case Kind::Number:
      return asNumber();
    case Kind::String:
      return parseNumber(asString());
    case Kind::Array:
    case Kind::Object:
      return std::nan("");
  }
  return std::nan("");
}

std::string Value::toString() const {
  switch (kind()) {
    case Kind::Undefined:
      return "undefined";
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return asBool() ? "true" : "false";
    case Kind::Number:
      return numberToString(asNumber());
    case Kind::String:
      return asString();
    case Kind::Array: {
      std::string out;
      const Array& a = asArray();
      for (std::size_t i = 0; i < a.length(); ++i) {
        if (i) out += ',';
        Value item = a.get(i);
        // Holes, undefined and null add no text but keep their comma, so 1, null, 3 becomes
        // "1,,3".
        if (!item.isUndefined() && !item.isNull()) out += item.toString();
      }
      return out;
    }
    case Kind::Object:
      return asObject() ? asObject()->describe() : "null";
  }
  return {};
}

bool Value::strictEquals(const Value& other) const {
  if (kind() != other.kind()) return false;
  switch (kind()) {
    case Kind::Undefined:
    case Kind::Null:
      return true;
    case Kind::Bool:
      return asBool() == other.asBool();
    case Kind::Number:
      // By the rules for doubles NaN is not equal to itself, and 0 equals -0.
      return asNumber() == other.asNumber();
    case Kind::String:
      return asString() == other.asString();
    case Kind::Array:
      return asArray().sameAs(other.asArray());
    case Kind::Object:
      return asObject() == other.asObject();
  }
  return false;
}

bool Value::looseEquals(const Value& other) const {
  bool nullish = isUndefined() || isNull();
  bool otherNullish = other.isUndefined() || other.isNull();
  // Comes before the conversions because null converts to 0 and would otherwise equal the number
  // 0.
  if (nullish || otherNullish) return nullish && otherNullish;
  if (kind() == other.kind()) return strictEquals(other);
  bool referenceSide = isArray() || isObject() || other.isArray() || other.isObject();
  // An array or object is compared by its text, so an array holding just 5 equals the number 5.
  // Other mixed kinds are compared as numbers, as with "5" and 5.
  if (referenceSide) return toString() == other.toString();
  return toNumber() == other.toNumber();
}

// Drops the fraction and wraps modulo 2 to the power 32, so 4294967295 becomes -1. NaN and the
// infinities give 0.
std::int32_t toInt32(double d) {
  if (!std::isfinite(d)) return 0;
  double t = std::trunc(d);
  double m = std::fmod(t, 4294967296.0);
  // std::fmod keeps the sign of its first argument, and converting a negative double to an
  // unsigned type is undefined.
  if (m < 0) m += 4294967296.0;
  auto u = static_cast<std::uint32_t>(m);
  return static_cast<std::int32_t>(u);
}

std::int32_t toInt32(const Value& v) {
  return toInt32(v.toNumber());
}

std::string numberToString(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  // Catches negative zero too, which would otherwise be written as "-0".
  if (d == 0) return "0";
  char buf[64];
  // Without a precision this writes the shortest text that reads back as the same double, so 0.1
  // stays "0.1".
  auto r = std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, r.ptr);
}

}  // namespace runtime
