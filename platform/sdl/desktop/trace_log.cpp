/*
 * Turns journal events into readable text: note has line pick a format by the event's name, then
 * writes the result to the stream.
 */
#include "platform/sdl/desktop/trace_log.h"

namespace sdl {

namespace {

// A string comes back without quotes and other values as JSON; a missing key, or fields that are
// no object, give an empty string.
std::string text(const nlohmann::json& fields, const char* key) {
  if (!fields.is_object() || !fields.contains(key)) return {};
  const auto& v = fields[key];
  return v.is_string() ? v.get<std::string>() : v.dump();
}

}  // namespace

std::string TraceLog::line(std::string_view ev, const nlohmann::json& fields) {
  std::string out(ev);
  if (ev == "screen") {
    out += " " + text(fields, "scene") + "/" + text(fields, "pos") + " (global " +
           text(fields, "global") + ")";
    if (fields.contains("label") && fields["label"].is_string())
      out += " label " + fields["label"].get<std::string>();
  } else if (ev == "trace" || ev == "platform" || ev == "window") {
    out += " " + text(fields, "text");
  } else if (ev == "failure") {
    out += " in " + text(fields, "in") + ": " + text(fields, "what");
  } else if (ev == "ad") {
    // A missing `ok` counts as success. Unlike text(), value() throws when fields is no object.
    out += " " + text(fields, "op") + (fields.value("ok", true) ? "" : " refused");
  } else if (ev == "sound") {
    out += " " + text(fields, "name");
  } else if (ev == "flush") {
    out += " " + text(fields, "store");
  } else if (ev == "browser") {
    out += " " + text(fields, "url") + (fields.value("refused", false) ? " refused" : "");
  } else if (ev == "web") {
    out += " " + text(fields, "op") + " " + text(fields, "url");
  } else if (fields.is_object() && !fields.empty()) {
    // Other events show all their fields as compact JSON, or just the name when there are none.
    out += " " + fields.dump();
  }
  return out;
}

void TraceLog::note(std::string_view ev, nlohmann::json fields) {
  std::string l = line(ev, fields) + "\n";
  std::fwrite(l.data(), 1, l.size(), out_);
  // Flushed per event, so lines already noted survive a crash.
  std::fflush(out_);
}

}  // namespace sdl
