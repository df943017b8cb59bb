#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/wordsearch/word_search_test.h"

// Scenario tests of the level lists: the game reaches a list the way a player does, from the
// main menu through the language select screen, with touches at stage points.
class ListTest : public WordSearchTest {
 protected:
  // The strip's own margin, left of the item buttons: a touch here reaches only the strip.
  static constexpr app::Point kMargin{10, 400};

  struct Names {
    const char* button;  // the language button on the language select screen
    const char* strip;
    const char* lock;
    const char* done;
    const char* store;
    const char* key;
  };
  static Names names(Language lang) {
    switch (lang) {
      case Language::Arabic:
        return {"BU_a", "bl", "Lock_", "E_", "ReperBLA", "BLA"};
      case Language::English:
        return {"BU_e", "bl_E", "Lock_E_", "E_", "ReperBLE", "BLE"};
      case Language::French:
        break;
    }
    return {"BU_f", "bl_F", "Lock_F_", "F_", "ReperBLF", "BLF"};
  }

  // Starts the game and waits for the banner to be handed over, so that banner calls show.
  void start(headless::Options options = {}) {
    startGame(std::move(options));
    game().wait(1000);
  }
  void openList(Language lang) {
    lang_ = lang;
    openLanguageSelect();
    ASSERT_TRUE(game().tapName(names(lang).button));
    ASSERT_EQ(where(), std::string(languageInfo(lang).scene) + "/4");
  }

  runtime::DisplayObject& strip() { return root().control(names(lang_).strip); }
  double stripY() { return strip().y(); }
  runtime::Graphic& lock(int n) {
    return GameRoot::childGraphic(strip(), names(lang_).lock + std::to_string(n));
  }
  runtime::Graphic& doneMark(int n) {
    return GameRoot::childGraphic(strip(), names(lang_).done + std::to_string(n));
  }
  runtime::TextField& timeText(int n) {
    return GameRoot::childText(strip(), "TEXT" + std::to_string(n));
  }
  runtime::LocalStore& store(const std::string& name) { return *game().rt().stores().open(name); }
  runtime::Value position() { return store(names(lang_).store).get(names(lang_).key); }

  // Progress as the stores would hold it after winning levels: slot -> minutes and seconds.
  struct Win {
    int slot;
    const char* minutes;
    const char* seconds;
  };
  void seedProgress(const std::vector<Win>& wins) {
    runtime::Array done = runtime::Array::of({0});
    runtime::Array times = runtime::Array::of({0});
    for (int n = 1; n <= 120; ++n) times.set(n, runtime::Array::of({0, 0, 0, 0}));
    for (const Win& w : wins) {
      done.set(w.slot, 2);
      times.set(w.slot, runtime::Array::of({0, w.minutes, w.seconds, 0}));
    }
    store("repe1").set("MySoCHEK", done);
    store("repe2").set("MySoTime", times);
  }

  // One touch: press, the moves, release at the last point.
  void touch(app::Point from, const std::vector<app::Point>& moves, app::Point to) {
    game().press(from);
    for (const app::Point& p : moves) game().move(p);
    game().release(to);
  }
  // A drag with the finger dy away from where it started: four moves in place start it, and the
  // strip keeps the offset to the finger it had then (from 120 it is brought inside 100 at once).
  void dragStrip(app::Point from, double dy) {
    touch(from, {from, from, from, from, from, {from.x, from.y + dy}}, {from.x, from.y + dy});
  }

  bool armed() {
    const char* remov = lang_ == Language::Arabic    ? "remov"
                        : lang_ == Language::English ? "remov_E"
                                                     : "remov_F";
    return game().rt().screen().has(runtime::EventType::Release, {remov});
  }
  bool bannerShown() { return game().platform().adverts().bannerShown(); }
  int flushesOf(const std::string& name) {
    auto flushes = log().of("flush");
    return static_cast<int>(std::count_if(flushes.begin(), flushes.end(),
                                          [&](const auto& e) { return e["store"] == name; }));
  }
  std::vector<std::string> failures() {
    std::vector<std::string> out;
    for (const auto& e : log().of("failure")) out.push_back(e.dump());
    return out;
  }
};
