/*
 * Checks the script-like rules of Value and Array: truth, conversion to integer, text and number,
 * the two kinds of equality, and arrays with holes whose copies share their elements.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/value.h"

namespace {

using runtime::Array;
using runtime::toInt32;
using runtime::Value;

const double kNaN = std::nan("");
const double kInf = std::numeric_limits<double>::infinity();

TEST(ValueTest, TruthTestTreatsEmptyZeroAndNaNAsFalse) {
  struct Case {
    Value v;
    bool truthy;
  };
  // Text is false just when empty, so "0" is true, and an array is true even with nothing in it.
  const Case cases[] = {
      {Value(), false},     {Value(nullptr), false}, {Value(false), false}, {Value(0), false},
      {Value(kNaN), false}, {Value(""), false},      {Value(true), true},   {Value(-0.5), true},
      {Value("0"), true},   {Value(Array()), true},  {Value(kInf), true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.v.truthy(), c.truthy) << c.v.toString();
}

TEST(ValueTest, IntegerStoresTruncateWrapAndZeroTheUndefined) {
  struct Case {
    double in;
    std::int32_t out;
  };
  // The fraction is cut towards zero, then the number wraps by 2^32: 2^31 becomes -2^31, and
  // -2147483649 + 4294967296 gives 2147483647. NaN and the infinities have no such remainder and
  // give 0.
  const Case cases[] = {
      {10.9, 10},
      {-10.9, -10},
      {2147483647.0, 2147483647},
      {2147483648.0, -2147483647 - 1},
      {4294967296.0 + 5, 5},
      {-2147483649.0, 2147483647},
      {kNaN, 0},
      {kInf, 0},
      {-kInf, 0},
      {0.999, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(toInt32(c.in), c.out) << c.in;
  EXPECT_EQ(toInt32(Value()), 0);
  EXPECT_EQ(toInt32(Value("12.7")), 12);
  // Text goes through its number reading first: "twelve" is NaN and so 0, while "12.7" is cut to
  // 12.
  EXPECT_EQ(toInt32(Value("twelve")), 0);
  EXPECT_EQ(toInt32(Value(true)), 1);
}

TEST(ValueTest, TextAndNumberReadings) {
  EXPECT_EQ(Value(2).toString(), "2");
  EXPECT_EQ(Value(1.5).toString(), "1.5");
  EXPECT_EQ(Value(kNaN).toString(), "NaN");
  EXPECT_EQ(Value().toString(), "undefined");
  EXPECT_EQ(Value(Array::of({0, "01", "05", 0})).toString(), "0,01,05,0");
  // Undefined reads as NaN but null as 0. Spaces around a number are skipped and empty text is 0,
  // yet "4x" is NaN as a whole and not 4.
  EXPECT_TRUE(std::isnan(Value().toNumber()));
  EXPECT_EQ(Value(nullptr).toNumber(), 0);
  EXPECT_EQ(Value(" 42 ").toNumber(), 42);
  EXPECT_EQ(Value("").toNumber(), 0);
  EXPECT_TRUE(std::isnan(Value("4x").toNumber()));
}

TEST(ValueTest, LooseEqualityComparesAcrossKindsAndStrictDoesNot) {
  EXPECT_TRUE(Value("2").looseEquals(Value(2)));
  EXPECT_FALSE(Value("2").strictEquals(Value(2)));
  // Undefined and null equal each other loosely, but that does not make undefined equal to 0.
  EXPECT_TRUE(Value().looseEquals(Value(nullptr)));
  EXPECT_FALSE(Value().looseEquals(Value(0)));
  EXPECT_FALSE(Value(kNaN).looseEquals(Value(kNaN)));
}

TEST(ArrayTest, HolesReadUndefinedAndGrowOnWrite) {
  Array a;
  // Writing index 3 makes the length 4 and leaves 0 to 2 as holes. Reading far past the end gives
  // undefined without growing the array.
  a.set(3, Value(2));
  EXPECT_EQ(a.length(), 4u);
  EXPECT_TRUE(a.isHole(0));
  EXPECT_TRUE(a.get(1).isUndefined());
  EXPECT_FALSE(a.isHole(3));
  a.set(1, Value());
  EXPECT_FALSE(a.isHole(1)) << "an undefined value written is not a hole";
  EXPECT_TRUE(a.get(99).isUndefined());
  a.remove(3);
  // Removing an index past the end does nothing, so the length stays 4.
  a.remove(50);
  EXPECT_TRUE(a.isHole(3));
  EXPECT_EQ(a.length(), 4u) << "a removed entry leaves its place";
}

TEST(ArrayTest, CopiesShareTheSameElements) {
  Array table;
  Array row = Array::of({0, 0, 0, 0});
  table.set(1, Value(row));
  Value held(table);
  // The write goes through two copies, held and the row inside it, and still reaches the row made
  // above.
  held.asArray().get(1).asArray().set(1, Value("03"));
  EXPECT_EQ(row.get(1).toString(), "03");
  EXPECT_TRUE(Value(table).strictEquals(held));
  // Strict equality asks whether two arrays share the same elements, not whether they look alike,
  // so two separate empty arrays differ.
  EXPECT_FALSE(Value(Array()).strictEquals(Value(Array())));
}

}  // namespace
