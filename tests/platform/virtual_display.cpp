#include "tests/platform/virtual_display.h"

VirtualDisplay::VirtualDisplay(const std::string& size) {
  // Xvfb picks a free display and writes its number on the descriptor it is given.
  xvfb_ = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen",
                                                           "0", size + "x24", "-nolisten", "tcp"},
                                  Child::Env{}, 3);
  if (xvfb_->waitFor("\n", 20)) name_ = ":" + xvfb_->output().substr(0, xvfb_->output().find('\n'));
}

VirtualDisplay::~VirtualDisplay() {
  xvfb_->terminate();
}

std::string VirtualDisplay::x(const std::string& command) const {
  return run("DISPLAY=" + name_ + " " + command);
}
