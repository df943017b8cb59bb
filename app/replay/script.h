#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace replay {

// One line of a replay script, split into its command and arguments.
struct Command {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

// A script that cannot be run; the message names the line.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Reads the whole script and checks every command's form before anything runs.
std::vector<Command> parseScript(std::istream& in);

// A number argument; a ScriptError when it is not one.
double number(const Command& c, std::size_t index);
// "C,R" of a trace; a ScriptError when it is not two whole numbers.
std::pair<int, int> tile(const Command& c, std::size_t index);

}  // namespace replay
