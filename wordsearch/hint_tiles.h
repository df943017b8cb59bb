/*
 * Reaches the sixteen separate fields by word number through tables of pointers to members. The
 * results are references into f, so a caller can set a field as well as read it.
 */
#pragma once

#include <array>
#include <cstdint>

#include "wordsearch/wordsearch_fields.h"

// A1..A8 and B1..B8 by word number k (1..8): the column and row of word k's first letter.
inline std::int32_t& hintColumn(WordSearchFields& f, int k) {
  // Word 3 is at index 2. A k of 0 wraps to a huge index, so at() throws for it just as it does
  // for 9.
  static constexpr std::array<std::int32_t WordSearchFields::*, 8> kColumns = {
      &WordSearchFields::A1, &WordSearchFields::A2, &WordSearchFields::A3, &WordSearchFields::A4,
      &WordSearchFields::A5, &WordSearchFields::A6, &WordSearchFields::A7, &WordSearchFields::A8};
  return f.*kColumns.at(static_cast<std::size_t>(k - 1));
}

inline std::int32_t& hintRow(WordSearchFields& f, int k) {
  static constexpr std::array<std::int32_t WordSearchFields::*, 8> kRows = {
      &WordSearchFields::B1, &WordSearchFields::B2, &WordSearchFields::B3, &WordSearchFields::B4,
      &WordSearchFields::B5, &WordSearchFields::B6, &WordSearchFields::B7, &WordSearchFields::B8};
  return f.*kRows.at(static_cast<std::size_t>(k - 1));
}
