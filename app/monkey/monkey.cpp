#include "app/monkey/monkey.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "app/monkey/random_input.h"
#include "app/replay/player.h"
#include "app/replay/script.h"
#include "runtime/store.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace monkey {

namespace {

// One command a finger could not take this long is a hang.
constexpr auto kHang = std::chrono::seconds(60);

std::string scriptText(const std::vector<std::string>& script) {
  std::string out;
  for (const std::string& line : script) out += line + "\n";
  return out;
}

// The game that is playing now, for the last words of a sanitizer or the hang watch.
struct Current {
  std::mutex lock;
  Episode episode;
  std::atomic<std::int64_t> stepStartedMs{-1};
};
Current& current() {
  static Current c;
  return c;
}

void tellCurrent(const char* why) {
  Current& c = current();
  std::lock_guard<std::mutex> hold(c.lock);
  std::fprintf(stderr, "kalima-monkey: %s in game seed %llu; replay with\n  %s\n%s", why,
               static_cast<unsigned long long>(c.episode.seed), c.episode.commandLine().c_str(),
               scriptText(c.episode.script).c_str());
}

std::int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

class HangWatch {
 public:
  HangWatch()
      : thread_([this] {
          while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::int64_t started = current().stepStartedMs;
            if (started >= 0 && nowMs() - started > kHang.count() * 1000) {
              tellCurrent("a command hung");
              std::_Exit(3);
            }
          }
        }) {}
  ~HangWatch() {
    done_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// A game in play: each command is run on its own, and the game's record is read and cleared
// after it, so that a long game keeps no history.
class Game {
 public:
  explicit Game(const Episode& e) : game_(e.options()) {
    for (const auto& [name, bytes] : e.storeFiles())
      game_.platform().storeBackend().write(name, bytes);
    game_.recorder().setSink({});
    game_.start();
    note();
  }

  std::optional<Fault> step(const std::string& line) {
    std::istringstream in(line);
    try {
      replay::play(game_, replay::parseScript(in));
    } catch (const replay::ScriptError& e) {
      return Fault{"script", line + ": " + e.what()};
    } catch (const std::exception& e) {
      return Fault{"uncaught", e.what()};
    }
    return note();
  }
  bool over() { return game_.platform().quit(); }
  app::HeadlessGame& game() { return game_; }
  std::set<std::string>& screens() { return screens_; }

 private:
  std::optional<Fault> note() {
    std::optional<Fault> fault;
    for (const auto& e : game_.recorder().events()) {
      if (e["ev"] == "screen")
        screens_.insert(e["scene"].get<std::string>() + "/" + std::to_string(e["pos"].get<int>()));
      if (e["ev"] == "failure" && !fault)
        fault = Fault{e["in"].get<std::string>(), e["what"].get<std::string>()};
    }
    game_.recorder().clear();
    return fault;
  }
  app::HeadlessGame game_;
  std::set<std::string> screens_;
};

const char* const kAds[] = {"full", "full", "none", "no-interstitial"};

}  // namespace

std::string Episode::commandLine() const {
  std::string line = "kalima-replay --seed " + std::to_string(seed) + " --ads " + ads;
  if (storeFiles().empty()) return line + " -";
  std::string made = "d=$(mktemp -d)";
  for (const auto& [name, bytes] : storeFiles())
    made += " && printf '%s' '" + bytes + "' > \"$d/" + name + ".json\"";
  return made + " && " + line + " --data-dir \"$d\" -";
}

std::map<std::string, std::string> Episode::storeFiles() const {
  if (!allWon) return {};
  auto wonTable = [](const char* key, std::size_t entries) {
    runtime::Array done = runtime::Array::of({0});
    for (std::size_t n = 1; n <= entries; ++n) done.set(n, 2);
    std::string bytes = runtime::encodeStoreData({{key, runtime::Value(done)}});
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '\n'), bytes.end());
    return bytes;
  };
  // Every word-search level and every crossword stage passed.
  return {{"repe1", wonTable("MySoCHEK", 120)}, {"repeCrossword", wonTable("CHEK_Cross", 40)}};
}

headless::Options Episode::options() const {
  headless::Options o;
  o.seed = seed;
  o.ads = ads == "none"              ? headless::AdMode::None
          : ads == "no-interstitial" ? headless::AdMode::NoInterstitial
                                     : headless::AdMode::Full;
  return o;
}

std::optional<Fault> replayEpisode(const Episode& episode) {
  Game game(episode);
  for (const std::string& line : episode.script) {
    if (game.over()) return std::nullopt;
    if (auto fault = game.step(line)) return fault;
  }
  return std::nullopt;
}

Episode shrink(const Episode& episode, const Fault& fault) {
  Episode best = episode;
  // Halves, then quarters, down to single commands: drop each piece that the fault survives.
  for (std::size_t piece = best.script.size() / 2; piece >= 1; piece /= 2) {
    for (std::size_t at = 0; at < best.script.size();) {
      Episode trial = best;
      auto from = trial.script.begin() + static_cast<std::ptrdiff_t>(at);
      trial.script.erase(
          from, from + static_cast<std::ptrdiff_t>(std::min(piece, trial.script.size() - at)));
      if (replayEpisode(trial) == fault)
        best = std::move(trial);
      else
        at += piece;
    }
    if (piece == 1) break;
  }
  return best;
}

Report run(const Settings& settings, const std::function<void(const Report&)>& progress) {
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback([] { tellCurrent("a sanitizer report"); });
#endif
  HangWatch watch;
  Report report;
  std::mt19937_64 seeds(settings.seed);
  while (report.events < settings.events) {
    Episode episode;
    episode.seed = seeds() % 1000000000;
    episode.ads = kAds[seeds() % 4];
    episode.allWon = seeds() % 3 == 0;
    std::mt19937_64 rng(episode.seed);
    {
      std::lock_guard<std::mutex> hold(current().lock);
      current().episode = episode;
    }
    Game game(episode);
    std::optional<Fault> fault;
    for (int n = 0; n < settings.eventsPerGame && report.events < settings.events && !game.over();
         ++n) {
      std::string line = nextCommand(rng, game.game());
      episode.script.push_back(line);
      {
        std::lock_guard<std::mutex> hold(current().lock);
        current().episode.script.push_back(line);
      }
      current().stepStartedMs = nowMs();
      fault = game.step(line);
      current().stepStartedMs = -1;
      ++report.events;
      if (fault) break;
    }
    ++report.games;
    report.screens.insert(game.screens().begin(), game.screens().end());
    if (fault) {
      report.fault = fault;
      report.failing = shrink(episode, *fault);
      if (progress) progress(report);
      return report;
    }
    if (progress) progress(report);
  }
  return report;
}

}  // namespace monkey
