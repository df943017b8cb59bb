#pragma once

#include <filesystem>
#include <optional>

#include "runtime/journal.h"
#include "runtime/scheduler.h"
#include "runtime/web.h"

namespace headless {

// Answers web requests from a folder: the last path segment of the address names the file, and
// a missing file is a failed request. Without a folder every request fails.
class Web : public runtime::WebClient {
 public:
  Web(std::optional<std::filesystem::path> root, runtime::Scheduler& scheduler,
      runtime::Journal& journal);
  std::shared_ptr<runtime::WebRequest> fetch(const std::string& url, runtime::WebKind kind,
                                             runtime::WebCallbacks callbacks) override;
  // Later requests complete this long after they are made.
  void setDelay(double ms) { delay_ = ms; }

 private:
  std::optional<std::filesystem::path> root_;
  runtime::Scheduler* scheduler_;
  runtime::Journal* journal_;
  double delay_ = 50;
};

// The size of a PNG, GIF or JPEG picture from its first bytes; nothing for anything else.
std::optional<std::pair<int, int>> pictureSize(const std::string& bytes);

class Browser : public runtime::Browser {
 public:
  explicit Browser(runtime::Journal& journal) : journal_(&journal) {}
  void open(const std::string& url) override { journal_->note("browser", {{"url", url}}); }

 private:
  runtime::Journal* journal_;
};

}  // namespace headless
