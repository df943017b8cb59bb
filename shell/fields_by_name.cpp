/*
 * Maps names of GameRoot's fields to getters and turns what they read into JSON. One shared table
 * is built on the first call to all(); it holds functions and no values, so it serves any root,
 * and read() sees a field as it stands at that moment. The overloads of show choose the JSON form
 * by C++ type, sending untyped values, arrays and runtime objects through toLogJson. A field
 * without an entry in the table cannot be read by name.
 */
#include "shell/fields_by_name.h"

#include <cmath>

#include "runtime/value_json.h"
#include "shell/game_root.h"

namespace {

using nlohmann::json;

json show(std::int32_t v) {
  return v;
}
// Goes through toLogJson so that NaN and the infinities appear as text and a whole number such as
// 3.0 appears as 3.
json show(double v) {
  return runtime::toLogJson(runtime::Value(v));
}
json show(const std::string& v) {
  return v;
}
// A const char* would land here and show as true, because its built-in conversion to bool beats
// the one to std::string; text fields need to be std::string.
json show(bool v) {
  return v;
}
json show(const runtime::Value& v) {
  return runtime::toLogJson(v);
}
// Wrapping the array copies only the handle, not the elements; holes come out as null.
json show(const runtime::Array& v) {
  return runtime::toLogJson(runtime::Value(v));
}
// The keys are listed by hand here and in the other struct overloads, so a member added to the
// struct stays out of the JSON until it is added here too.
json show(const runtime::Glow& g) {
  return {{"color", g.color}, {"alpha", g.alpha},       {"blurX", g.blurX},
          {"blurY", g.blurY}, {"strength", g.strength}, {"quality", g.quality}};
}
json show(const runtime::AdRequestConfiguration& c) {
  return {{"tagForUnderAgeOfConsent", c.tagForUnderAgeOfConsent},
          {"tagForChildDirectedTreatment", c.tagForChildDirectedTreatment}};
}
// Column comes first: column 3, row 1 shows as [3,1].
json show(const TilePoint& p) {
  return json::array({p.column, p.row});
}
// An empty Square shows as null, a set one by its description only.
json show(const BoardCell& c) {
  return {{"taken", c.taken},
          {"Square", c.Square ? json(c.Square->describe()) : json()},
          {"tmam", c.tmam},
          {"Col", c.Col},
          {"taken_2", c.taken_2}};
}
template <class T>
json show(const std::shared_ptr<T>& p) {
  if (!p) return nullptr;
  // T must be a complete type here, or its base classes cannot be checked. Pointers to runtime
  // objects show as their name or store; for other types the JSON only tells that the pointer is
  // set.
  if constexpr (std::is_base_of_v<runtime::Object, T>)
    return runtime::toLogJson(runtime::Value(std::static_pointer_cast<runtime::Object>(p)));
  else
    return "present";
}
// Handles nested vectors by calling itself. An overload for an element type has to stand above
// this template: one declared below, in this unnamed namespace, would not be considered for the
// call to show.
template <class T>
json show(const std::vector<T>& v) {
  json out = json::array();
  for (const T& item : v) out.push_back(show(item));
  return out;
}

}  // namespace

// The member's own spelling becomes the key, so renaming a member also renames it for every reader
// of the table. The lambda captures nothing and reads the member from the root it is given. The
// macro expects a table called f in scope.
#define KALIMA_FIELD(name) f.add(#name, [](const GameRoot& r) { return show(r.name); })

const FieldsByName& FieldsByName::all() {
  // The lambda fills the table once, and the language makes this first initialisation happen a
  // single time even with several threads calling. Afterwards the table is const and shared by
  // reference.
  static const FieldsByName fields = [] {
    FieldsByName f;
    // Shell.
    KALIMA_FIELD(_adView);
    KALIMA_FIELD(requestConfiguration);
    KALIMA_FIELD(_interstitial);
    KALIMA_FIELD(waitPanelSi);
    KALIMA_FIELD(outPro);
    KALIMA_FIELD(theFramAndScence);
    KALIMA_FIELD(language);
    KALIMA_FIELD(bell);
    KALIMA_FIELD(f_bell);
    KALIMA_FIELD(button_sound);
    KALIMA_FIELD(button_RE_sound);
    KALIMA_FIELD(teck);
    KALIMA_FIELD(word_is_correct);
    KALIMA_FIELD(word_R);
    KALIMA_FIELD(false_Sound);
    KALIMA_FIELD(mySoundChanel1);
    // Word search.
    KALIMA_FIELD(mor_help);
    KALIMA_FIELD(MY_CLOCK);
    KALIMA_FIELD(minutes);
    KALIMA_FIELD(seconds);
    KALIMA_FIELD(minStr);
    KALIMA_FIELD(secStr);
    KALIMA_FIELD(MY_CLOCK_T);
    KALIMA_FIELD(LEVEL);
    KALIMA_FIELD(MAP);
    KALIMA_FIELD(MY_WORD);
    KALIMA_FIELD(alphabet);
    KALIMA_FIELD(A1);
    KALIMA_FIELD(A2);
    KALIMA_FIELD(A3);
    KALIMA_FIELD(A4);
    KALIMA_FIELD(A5);
    KALIMA_FIELD(A6);
    KALIMA_FIELD(A7);
    KALIMA_FIELD(A8);
    KALIMA_FIELD(B1);
    KALIMA_FIELD(B2);
    KALIMA_FIELD(B3);
    KALIMA_FIELD(B4);
    KALIMA_FIELD(B5);
    KALIMA_FIELD(B6);
    KALIMA_FIELD(B7);
    KALIMA_FIELD(B8);
    KALIMA_FIELD(fieldWidth);
    KALIMA_FIELD(fieldHeight);
    KALIMA_FIELD(SquareSize);
    KALIMA_FIELD(EX);
    KALIMA_FIELD(EY);
    KALIMA_FIELD(SquareVector);
    KALIMA_FIELD(MyObject);
    KALIMA_FIELD(visitedVector);
    KALIMA_FIELD(selectedWord);
    KALIMA_FIELD(correct);
    KALIMA_FIELD(color);
    KALIMA_FIELD(star);
    KALIMA_FIELD(en);
    KALIMA_FIELD(Zi);
    KALIMA_FIELD(Zj);
    KALIMA_FIELD(dropShadow2);
    KALIMA_FIELD(MySoCHEK);
    KALIMA_FIELD(MySoTime);
    KALIMA_FIELD(CHEK);
    KALIMA_FIELD(TIMES);
    // Adds BAND1 to BAND120, each reading the slot of its own number, so slot 120 must exist; slot
    // 0 gets no name. n is captured by value because the getter outlives the loop.
    for (int n = 1; n <= 120; ++n)
      f.add("BAND" + std::to_string(n),
            [n](const GameRoot& r) { return show(r.BAND[static_cast<std::size_t>(n)]); });
    KALIMA_FIELD(fl_TimerInstance);
    KALIMA_FIELD(hiddenBoardShown);
    KALIMA_FIELD(i);
    KALIMA_FIELD(HELP);
    KALIMA_FIELD(C_H);
    KALIMA_FIELD(COU_HELP);
    KALIMA_FIELD(TargeTY);
    KALIMA_FIELD(count);
    KALIMA_FIELD(velocitX);
    KALIMA_FIELD(velocitY);
    KALIMA_FIELD(NvelocitX);
    KALIMA_FIELD(NvelocitY);
    KALIMA_FIELD(distance);
    KALIMA_FIELD(TargeTY_E);
    KALIMA_FIELD(count_E);
    KALIMA_FIELD(velocitX_E);
    KALIMA_FIELD(velocitY_E);
    KALIMA_FIELD(NvelocitX_E);
    KALIMA_FIELD(NvelocitY_E);
    KALIMA_FIELD(distance_E);
    KALIMA_FIELD(TargeTY_F);
    KALIMA_FIELD(count_F);
    KALIMA_FIELD(velocitX_F);
    KALIMA_FIELD(velocitY_F);
    KALIMA_FIELD(NvelocitX_F);
    KALIMA_FIELD(NvelocitY_F);
    KALIMA_FIELD(distance_F);
    KALIMA_FIELD(MySoBLA);
    KALIMA_FIELD(MySoBLE);
    KALIMA_FIELD(MySoBLF);
    // Crossword.
    KALIMA_FIELD(MySoBLC);
    KALIMA_FIELD(MySoArrayStar);
    KALIMA_FIELD(MySoArrayChOpen);
    KALIMA_FIELD(MySoCHEK_Cross);
    KALIMA_FIELD(MySoHelp_Cross);
    KALIMA_FIELD(CHEK_Cross);
    KALIMA_FIELD(Help_Cross);
    KALIMA_FIELD(ArrayStar);
    KALIMA_FIELD(ArraychOpen);
    KALIMA_FIELD(tempy_Crossword);
    KALIMA_FIELD(TargeTY_Crossword);
    KALIMA_FIELD(count_Crossword);
    KALIMA_FIELD(velocitX_Crossword);
    KALIMA_FIELD(velocitY_Crossword);
    KALIMA_FIELD(NvelocitX_Crossword);
    KALIMA_FIELD(NvelocitY_Crossword);
    KALIMA_FIELD(distance_Crossword);
    KALIMA_FIELD(MAP_Crossword);
    KALIMA_FIELD(fieldWidth2);
    KALIMA_FIELD(fieldHeight2);
    KALIMA_FIELD(SquareSize2);
    KALIMA_FIELD(EX2);
    KALIMA_FIELD(EY2);
    KALIMA_FIELD(ArrayF_N_H);
    KALIMA_FIELD(ArrayF_N_V);
    KALIMA_FIELD(Arraycharacter);
    KALIMA_FIELD(ArraySelect);
    KALIMA_FIELD(ArrayAddSelect);
    KALIMA_FIELD(Selection);
    KALIMA_FIELD(Direction);
    KALIMA_FIELD(Head_Select);
    KALIMA_FIELD(Nnewcharacter);
    KALIMA_FIELD(Noldcharacter);
    KALIMA_FIELD(Pause_Timer);
    KALIMA_FIELD(Stag);
    KALIMA_FIELD(Question_number);
    KALIMA_FIELD(displaypicture);
    KALIMA_FIELD(ArrayRequired_word);
    KALIMA_FIELD(ArrayWrite);
    KALIMA_FIELD(All_Ch_WR);
    KALIMA_FIELD(a);
    KALIMA_FIELD(FW);
    KALIMA_FIELD(FH);
    KALIMA_FIELD(alphabet2);
    KALIMA_FIELD(Current_C);
    KALIMA_FIELD(Nu_click);
    KALIMA_FIELD(myTimer);
    KALIMA_FIELD(myTimer2);
    KALIMA_FIELD(Axx);
    // Each pass adds three names for one number: k = 7 gives LeveL7, H7 and D7, all reading slot
    // 7. As with BAND, slot 0 is left out.
    for (std::size_t k = 1; k <= 40; ++k) {
      std::string n = std::to_string(k);
      f.add("LeveL" + n, [k](const GameRoot& r) { return show(r.LeveL[k]); });
      f.add("H" + n, [k](const GameRoot& r) { return show(r.H[k]); });
      f.add("D" + n, [k](const GameRoot& r) { return show(r.D[k]); });
    }
    return f;
  }();
  return fields;
}

#undef KALIMA_FIELD

// An empty optional means that the name is not in the table. A known field that holds undefined,
// null or an empty pointer gives a JSON null instead, so callers can tell the two apart.
std::optional<nlohmann::json> FieldsByName::read(const GameRoot& root,
                                                 const std::string& name) const {
  auto it = getters_.find(name);
  if (it == getters_.end()) return std::nullopt;
  return it->second(root);
}

// The names come from the same map that read() searches, so each of them can be passed back to
// read().
std::vector<std::string> FieldsByName::names() const {
  std::vector<std::string> out;
  for (const auto& [name, getter] : getters_) out.push_back(name);
  return out;
}
