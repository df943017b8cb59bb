#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// Runs the real kalima-replay on a script given as text, from standard input.
struct ReplayRun {
  int status = -1;
  std::vector<nlohmann::json> log;
  std::string errors;

  static ReplayRun of(const std::string& script, const std::string& options = "") {
    // Tests run side by side: every run has files of its own.
    std::string base = ::testing::TempDir() + "/replay-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter()++);
    std::string in = base + ".in", err = base + ".err";
    std::ofstream(in) << script;
    std::string command = std::string(KALIMA_REPLAY) + " " + options + " - < " + in + " 2> " + err;
    ReplayRun run;
    FILE* out = ::popen(command.c_str(), "r");
    std::string text;
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), out)) text.append(buf.data(), n);
    int raw = ::pclose(out);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
      run.log.push_back(nlohmann::json::parse(line));
    std::ifstream e(err);
    run.errors.assign(std::istreambuf_iterator<char>(e), {});
    std::remove(in.c_str());
    std::remove(err.c_str());
    return run;
  }
  static ReplayRun ofFile(const std::string& name, const std::string& options = "") {
    std::ifstream f(std::string(KALIMA_REPLAY_SCRIPTS) + "/" + name);
    std::stringstream s;
    s << f.rdbuf();
    return of(s.str(), options);
  }
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::vector<nlohmann::json> events(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (const auto& l : log)
      if (l["ev"] == ev) out.push_back(l);
    return out;
  }
};

// A fresh data folder for a test's stores, its own even when test runs of several checkouts share
// the temporary folder.
inline std::string freshDataFolder(const std::string& name) {
  std::string folder = ::testing::TempDir() + "/" + name + "-" + std::to_string(::getpid());
  std::filesystem::remove_all(folder);
  return folder;
}

// Finds an object of a display log by instance name, anywhere in the tree.
inline const nlohmann::json* findShown(const nlohmann::json& objects, const std::string& name) {
  for (const nlohmann::json& o : objects) {
    if (o["name"] == name) return &o;
    if (!o.contains("children")) continue;
    if (const nlohmann::json* inner = findShown(o["children"], name)) return inner;
  }
  return nullptr;
}
