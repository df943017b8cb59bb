#pragma once

#include <memory>
#include <string>

#include "tests/platform/child_process.h"

// An Xvfb of its own with one screen of this size ("540x960"), on a display it picks itself, for
// as long as this lives.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& size);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // Whether Xvfb came up; its name (":3") once it has.
  bool started() const { return !name_.empty(); }
  const std::string& name() const { return name_; }
  // A shell command with DISPLAY set to this display; its standard output.
  std::string x(const std::string& command) const;

 private:
  std::unique_ptr<Child> xvfb_;
  std::string name_;
};
