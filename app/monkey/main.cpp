#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/monkey/monkey.h"

// kalima-monkey [--seed N] [--events N] [--per-game N]: random play until a fault; exit 1 with
// the seed and the shortest script that shows it, 0 with the figures of a clean run.
int main(int argc, char** argv) {
  monkey::Settings settings;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    long long v = std::stoll(argv[i + 1]);
    if (a == "--seed")
      settings.seed = static_cast<std::uint64_t>(v);
    else if (a == "--events")
      settings.events = v;
    else if (a == "--per-game")
      settings.eventsPerGame = static_cast<int>(v);
    else {
      std::cerr << "usage: kalima-monkey [--seed N] [--events N] [--per-game N]\n";
      return 2;
    }
  }
  std::int64_t shown = 0;
  monkey::Report report = monkey::run(settings, [&](const monkey::Report& r) {
    if (r.events - shown < 50000) return;
    shown = r.events;
    std::cerr << "kalima-monkey: " << r.events << " events, " << r.games << " games, "
              << r.screens.size() << " screens\n";
  });
  std::cout << "events " << report.events << "\ngames " << report.games << "\nscreens "
            << report.screens.size() << "\nfailures " << (report.fault ? 1 : 0) << "\n";
  if (std::getenv("KALIMA_MONKEY_SCREENS"))
    for (const std::string& s : report.screens) std::cout << "  " << s << "\n";
  if (!report.fault) return 0;
  std::cout << "fault in " << report.fault->in << ": " << report.fault->what << "\nseed "
            << settings.seed << "; shortest script, replay with\n  "
            << report.failing->commandLine() << "\n";
  for (const std::string& line : report.failing->script) std::cout << line << "\n";
  return 1;
}
