#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace runtime {

class Value;

// Anything the game keeps by reference in an untyped slot: graphics, stores, timers, sounds.
class Object {
 public:
  virtual ~Object() = default;
  // How the object reads in logs and traces, such as a graphic's symbol name.
  virtual std::string describe() const = 0;
};

// A shared, growable array with holes. Copies share the same elements: two names can hold the
// very same array, which the progress tables and their stores rely on.
class Array {
 public:
  Array();
  static Array of(std::initializer_list<Value> values);

  std::size_t length() const;
  // A hole or an index past the end reads as undefined.
  Value get(std::size_t index) const;
  bool isHole(std::size_t index) const;
  // Writing past the end grows the array and leaves holes between. The array is a handle: every
  // copy, const or not, writes the one shared set of elements.
  void set(std::size_t index, Value value) const;
  void push(Value value) const;
  void setLength(std::size_t length) const;
  // Makes the entry a hole again, as deleting it does; the length stays.
  void remove(std::size_t index) const;

  bool sameAs(const Array& other) const { return items_ == other.items_; }

 private:
  struct Items;
  std::shared_ptr<Items> items_;
};

// The untyped value of the game's dynamic fields, with the conversions the game relies on.
class Value {
 public:
  enum class Kind { Undefined, Null, Bool, Number, String, Array, Object };

  Value() = default;
  Value(std::nullptr_t) : v_(Null{}) {}
  Value(bool b) : v_(b) {}
  Value(double d) : v_(d) {}
  Value(int i) : v_(static_cast<double>(i)) {}
  Value(std::int64_t i) : v_(static_cast<double>(i)) {}
  Value(std::uint32_t i) : v_(static_cast<double>(i)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(runtime::Array a) : v_(std::move(a)) {}
  Value(std::shared_ptr<runtime::Object> o) : v_(std::move(o)) {}

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool isUndefined() const { return kind() == Kind::Undefined; }
  bool isNull() const { return kind() == Kind::Null; }
  bool isBool() const { return kind() == Kind::Bool; }
  bool isNumber() const { return kind() == Kind::Number; }
  bool isString() const { return kind() == Kind::String; }
  bool isArray() const { return kind() == Kind::Array; }
  bool isObject() const { return kind() == Kind::Object; }

  bool asBool() const { return std::get<bool>(v_); }
  double asNumber() const { return std::get<double>(v_); }
  const std::string& asString() const { return std::get<std::string>(v_); }
  const runtime::Array& asArray() const { return std::get<runtime::Array>(v_); }
  const std::shared_ptr<runtime::Object>& asObject() const {
    return std::get<std::shared_ptr<runtime::Object>>(v_);
  }

  // Truth test: undefined, null, false, 0, NaN and "" are false; everything else is true.
  bool truthy() const;
  // Numeric reading: undefined and unparsable text give NaN, null and "" give 0.
  double toNumber() const;
  // Text reading, numbers in their shortest form ("2", "1.5", "NaN").
  std::string toString() const;
  // Same kind and same value; arrays and objects by identity.
  bool strictEquals(const Value& other) const;
  // Equality across kinds the way the game's comparisons treat it: "2" equals 2.
  bool looseEquals(const Value& other) const;

 private:
  struct Undefined {};
  struct Null {};
  std::variant<Undefined, Null, bool, double, std::string, runtime::Array,
               std::shared_ptr<runtime::Object>>
      v_;
};

// Store into an integer: truncate toward zero, wrap at 32 bits, NaN and infinities to 0.
std::int32_t toInt32(double d);
std::int32_t toInt32(const Value& v);

// A number as text, in the shortest form that reads back to the same number.
std::string numberToString(double d);

}  // namespace runtime
