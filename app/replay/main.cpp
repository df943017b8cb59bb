#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "app/content.h"
#include "app/headless_game.h"
#include "app/replay/player.h"
#include "app/replay/script.h"

namespace {

constexpr const char* kUsage =
    "usage: kalima-replay [--seed N] [--data-dir DIR] [--size WxH] [--ads "
    "full|none|no-interstitial]"
    " [--web-root DIR] SCRIPT\n";

[[noreturn]] void usage(const std::string& problem) {
  std::cerr << "kalima-replay: " << problem << "\n" << kUsage;
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  headless::Options options;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(a + " needs a value");
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (a == "--seed") {
      try {
        options.seed = std::stoull(value());
      } catch (const std::exception&) {
        usage("--seed takes a whole number");
      }
    } else if (a == "--data-dir") {
      options.dataDir = value();
    } else if (a == "--size") {
      std::string s = value();
      auto x = s.find('x');
      try {
        if (x == std::string::npos) throw std::invalid_argument(s);
        options.width = std::stod(s.substr(0, x));
        options.height = std::stod(s.substr(x + 1));
      } catch (const std::exception&) {
        usage("--size takes WxH, such as 480x800");
      }
      if (options.width <= 0 || options.height <= 0) usage("--size takes a positive size");
    } else if (a == "--ads") {
      std::string m = value();
      if (m == "full")
        options.ads = headless::AdMode::Full;
      else if (m == "none")
        options.ads = headless::AdMode::None;
      else if (m == "no-interstitial")
        options.ads = headless::AdMode::NoInterstitial;
      else
        usage("--ads takes full, none or no-interstitial");
    } else if (a == "--web-root") {
      options.webRoot = value();
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      usage("unknown option " + a);
    } else if (scriptPath.empty()) {
      scriptPath = a;
    } else {
      usage("one script only");
    }
  }
  if (scriptPath.empty()) usage("no script");

  std::vector<replay::Command> script;
  try {
    if (scriptPath == "-") {
      script = replay::parseScript(std::cin);
    } else {
      std::ifstream in(scriptPath);
      if (!in) usage("cannot read " + scriptPath);
      script = replay::parseScript(in);
    }
  } catch (const replay::ScriptError& e) {
    std::cerr << "kalima-replay: " << scriptPath << ": " << e.what() << "\n";
    return 2;
  }

  try {
    app::HeadlessGame game(options);
    game.recorder().setSink([](const nlohmann::json& line) {
      // Time and event first, for people reading the log.
      nlohmann::ordered_json out;
      out["t"] = line["t"];
      out["ev"] = line["ev"];
      for (auto& [k, v] : line.items())
        if (k != "t" && k != "ev") out[k] = v;
      std::cout << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    });
    game.start();
    int status = replay::play(game, script);
    std::cout.flush();
    return status;
  } catch (const replay::ScriptError& e) {
    std::cout.flush();
    std::cerr << "kalima-replay: " << scriptPath << ": " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "kalima-replay: " << e.what() << "\n";
    return 2;
  }
}
