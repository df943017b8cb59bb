/*
 * Builds the answer screen: a centred row of slots for the selected word and, under it, a shuffled
 * bank of letters. The order of calls matters: the letter count comes from ArraySelect, the slots
 * must exist before the arrow looks for an empty one, and the bank must be filled and shuffled
 * before its tiles are laid out.
 */
#include <cmath>

#include "crossword/progress_stores.h"
#include "shell/more_hints.h"

using runtime::EventType;

namespace {

constexpr double kSlotSpacing = 47;
constexpr double kSlotsY = 475;
constexpr std::size_t kBankSize = 14;
constexpr int kSwaps = 140;  // ten times the bank's size
constexpr double kTileX = 15, kTileSpacingX = 65, kTileY = 525, kTileSpacingY = 90;

std::size_t drawn(GameRoot& g, std::size_t count) {
  return static_cast<std::size_t>(std::floor(g.rt().random() * static_cast<double>(count)));
}

}  // namespace

void GameRoot::AnswerScreen() {
  wire(control("btn_help"), EventType::Press, "fl_MOR_HELP_Cross", &GameRoot::fl_MOR_HELP_Cross);
  wire(control("Ret_1"), EventType::Click, "fl_Ret_1", &GameRoot::fl_Ret_1);
  wire(control("btn_help"), EventType::Click, "fl_MouseClickHandler_5",
       &GameRoot::fl_MouseClickHandler_5);
  more_hints::counterText(*this).setText(crossword_stores::shownHintCount(*this));
  stop();
  Know_the_question_number(Head_Select, Direction);
  a = static_cast<std::int32_t>(ArraySelect.size());
  setTiles(a);
  Add_items();
  Current_C = 0;
  Nu_click = 0;
  // Steps past slots that start open. If every slot is open it reaches Check_Up, which accepts
  // nothing while Nu_click is 0.
  ArrwoX();
  make_Buttons_under();
  AdMob_setVisibility_F();
}

void GameRoot::setTiles(std::int32_t letters) {
  F_BuildingTiles(letters);
}

void GameRoot::F_BuildingTiles(std::int32_t letters) {
  // Centres the row: on a display 480 wide, five letters start at 240 - 94 = 146 and the last slot
  // is at 334.
  std::int32_t x0 = runtime::toInt32(rt().displayWidth() / 2 - (letters - 1) * kSlotSpacing / 2);
  for (std::int32_t n = 0; n < letters; ++n) {
    const runtime::GraphicPtr& box = ArraySelect.at(static_cast<std::size_t>(n));
    runtime::GraphicPtr slot = rt().createGraphic("Placeholder");
    add(slot);
    slot->moveTo(x0 + kSlotSpacing * n, kSlotsY);
    slot->attach("TEX", box->attached("TEX"));
    // Numbers run from the right: of five slots the leftmost gets 4 and the rightmost 0, the same
    // count as answer_slots::byNumber uses.
    slot->attach("NU", letters - (n + 1));
    if (box->attached("Open").truthy()) {
      childText(*slot, "TEXT").setText(box->attached("TEX").toString());
      slot->attach("Open", true);
    }
    ArrayRequired_word.push_back(slot);
    runtime::Graphic* s = slot.get();
    wire(
        *slot, EventType::Press, "fl_Required_word_DOWN",
        [this, s](runtime::Event& e) { fl_Required_word_DOWN(*s, e); }, s);
  }
}

void GameRoot::Add_items() {
  for (std::size_t n = 0; n < static_cast<std::size_t>(a); ++n) {
    std::string letter = ArraySelect.at(n)->attached("TEX").toString();
    if (n < All_Ch_WR.size())
      All_Ch_WR[n] = letter;
    else
      All_Ch_WR.push_back(letter);
  }
  // Fillers never repeat a letter of the bank, so alphabet2 must offer enough other letters for
  // this loop to end.
  while (All_Ch_WR.size() < kBankSize) {
    const std::string& letter = alphabet2.at(drawn(*this, alphabet2.size()));
    if (isNewInArray(letter)) All_Ch_WR.push_back(letter);
  }
  Max1();
}

bool GameRoot::isNewInArray(const std::string& letter) const {
  return std::find(All_Ch_WR.begin(), All_Ch_WR.end(), letter) == All_Ch_WR.end();
}

// Swapping in place keeps the word's letters in the bank. It needs all fourteen letters, as at()
// throws on a shorter bank.
void GameRoot::Max1() {
  for (int k = 0; k < kSwaps; ++k) {
    std::size_t p = drawn(*this, kBankSize), q = drawn(*this, kBankSize);
    std::swap(All_Ch_WR.at(p), All_Ch_WR.at(q));
  }
}

void GameRoot::make_Buttons_under() {
  F_Building2(runtime::toInt32(FW), runtime::toInt32(FH));
}

void GameRoot::F_Building2(std::int32_t columns, std::int32_t rows) {
  for (std::int32_t j = 0; j < rows; ++j) {
    for (std::int32_t n = 0; n < columns; ++n) {
      // With seven columns, column 2 of row 1 is letter 9, at x 145 and y 615. Columns times rows
      // must not exceed the bank's size, or at() below throws.
      std::int32_t nu = columns * j + n;
      runtime::GraphicPtr tile = rt().createGraphic("TileWrite");
      add(tile);
      tile->moveTo(kTileX + kTileSpacingX * n, kTileY + kTileSpacingY * j);
      tile->attach("NU", nu);
      const std::string& letter = All_Ch_WR.at(static_cast<std::size_t>(nu));
      tile->attach("TEX", letter);
      childText(*tile, "TEXT").setText(letter);
      tile->showAndStop(1);
      ArrayWrite.push_back(tile);
      runtime::Graphic* t = tile.get();
      wire(
          *tile, EventType::Press, "fl_charWrite_DOWN",
          [this, t](runtime::Event& e) { fl_charWrite_DOWN(*t, e); }, t);
    }
  }
}
