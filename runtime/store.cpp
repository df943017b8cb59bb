/*
 * Turns a store's values into versioned JSON and back, and keeps the result in memory or in a
 * folder. Stores::open reads a store once and hands the same LocalStore to later callers, who
 * change it in memory until flush encodes it and passes the bytes to the backend. Decoding reports
 * bad content by throwing, and open answers by setting the file aside and starting empty.
 */
#include "runtime/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "runtime/data_files.h"
#include "runtime/value_json.h"

namespace runtime {

using nlohmann::json;

namespace {

constexpr const char* kFormatKey = "kalima-store";
constexpr int kFormatVersion = 1;
constexpr int kMaxDepth = 64;

// Values that JSON cannot express become objects with one telltale member, such as {"number":
// "NaN"}, which decodeValue recognises. A new form has to be added to both functions.
json encodeValue(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Undefined:
      return {{"undefined", true}};
    case Value::Kind::Null:
      return nullptr;
    case Value::Kind::Bool:
      return v.asBool();
    case Value::Kind::Number: {
      double d = v.asNumber();
      if (std::isnan(d)) return {{"number", "NaN"}};
      if (std::isinf(d)) return {{"number", d > 0 ? "Infinity" : "-Infinity"}};
      return d;
    }
    case Value::Kind::String:
      return v.asString();
    case Value::Kind::Array: {
      json out = json::array();
      const Array& a = v.asArray();
      for (std::size_t i = 0; i < a.length(); ++i)
        out.push_back(a.isHole(i) ? json{{"hole", true}} : encodeValue(a.get(i)));
      return out;
    }
    // This loses information: an object inside stored data reads back as null.
    case Value::Kind::Object:
      // Graphics, timers and the like have no stored form.
      return nullptr;
  }
  return nullptr;
}

// A hole is not a value, so it travels beside one; the array case uses the flag to leave an index
// unset.
struct Decoded {
  Value value;
  bool hole = false;
};

Decoded decodeValue(const json& j) {
  switch (j.type()) {
    case json::value_t::null:
      return {Value(nullptr)};
    case json::value_t::boolean:
      return {Value(j.get<bool>())};
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
      return {Value(j.get<double>())};
    case json::value_t::string:
      return {Value(j.get<std::string>())};
    case json::value_t::array: {
      Array a;
      for (std::size_t i = 0; i < j.size(); ++i) {
        Decoded d = decodeValue(j[i]);
        // For a hole at index 1 the length grows to 2 with nothing assigned there, so a hole at
        // the end of the array still counts towards its length.
        if (d.hole)
          a.setLength(i + 1);
        else
          a.set(i, d.value);
      }
      return {Value(a)};
    }
    case json::value_t::object: {
      if (j.size() == 1 && j.contains("hole") && j["hole"] == true) return {Value(), true};
      if (j.size() == 1 && j.contains("undefined") && j["undefined"] == true) return {Value()};
      if (j.size() == 1 && j.contains("number") && j["number"].is_string()) {
        std::string n = j["number"].get<std::string>();
        if (n == "NaN") return {Value(std::nan(""))};
        if (n == "Infinity") return {Value(HUGE_VAL)};
        if (n == "-Infinity") return {Value(-HUGE_VAL)};
      }
      // Refusing an unknown object, rather than guessing at it, makes open keep the whole file
      // aside.
      throw std::runtime_error("unknown value " + j.dump());
    }
    default:
      throw std::runtime_error("unknown value " + j.dump());
  }
}

// Makes a store name usable as a single file name: "a/b" becomes "a%2Fb", and a leading dot is
// escaped, so ".x" becomes "%2Ex". The percent sign is escaped too, which keeps it apart from the
// escapes themselves.
std::string encodeName(const std::string& name) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Unsigned, because a byte above 127 could otherwise be negative and index outside the hex
    // digits.
    auto c = static_cast<unsigned char>(name[i]);
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '_' || c == '-' || (c == '.' && i > 0);
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out.empty() ? "%00" : out;
}

}  // namespace

std::string encodeStoreData(const std::map<std::string, Value>& data) {
  json d = json::object();
  for (const auto& [key, value] : data) d[key] = encodeValue(value);
  json file = {{kFormatKey, kFormatVersion}, {"data", d}};
  return file.dump(1) + "\n";
}

// Throws std::runtime_error for anything it cannot accept, and returns a map only when every value
// has been decoded.
std::map<std::string, Value> decodeStoreData(const std::string& bytes) {
  json file;
  // The game's own files nest four deep; a deeper one is refused before it is built, as
  // reading and writing such a value back would run out of stack.
  auto shallow = [](int depth, json::parse_event_t event, json&) {
    bool opens =
        event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    // The outermost object opens at depth 0, so 64 levels pass and the 65th is refused. The file
    // object and its data object take two of them, leaving 62 for the nesting of a value.
    if (opens && depth >= kMaxDepth)
      throw std::runtime_error("nested deeper than " + std::to_string(kMaxDepth));
    return true;
  };
  // Parser errors are reworded here; the depth error is a std::runtime_error, not a
  // json::exception, and passes through with its own text.
  try {
    file = json::parse(bytes, shallow);
  } catch (const json::exception& e) {
    throw std::runtime_error(std::string("not valid JSON: ") + e.what());
  }
  if (!file.is_object() || !file.contains(kFormatKey) || !file.contains("data") ||
      !file["data"].is_object())
    throw std::runtime_error("not a store file");
  // Checked before the values are decoded, as another version may write them differently.
  if (file[kFormatKey] != kFormatVersion)
    throw std::runtime_error("store file of an unknown version " + file[kFormatKey].dump());
  std::map<std::string, Value> out;
  for (auto& [key, value] : file["data"].items()) {
    Decoded d = decodeValue(value);
    out[key] = d.value;
  }
  return out;
}

std::optional<std::string> MemoryStoreBackend::read(const std::string& name) {
  auto it = files_.find(name);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

bool MemoryStoreBackend::write(const std::string& name, const std::string& bytes) {
  // A refused write leaves the earlier bytes as they were.
  if (failWrites_) return false;
  files_[name] = bytes;
  return true;
}

std::string MemoryStoreBackend::setAside(const std::string& name) {
  auto it = files_.find(name);
  if (it == files_.end()) return {};
  std::string aside = name + ".unreadable";
  // Replaces an earlier copy set aside under the same name, where the directory backend picks a
  // new name instead.
  files_[aside] = it->second;
  files_.erase(name);
  return aside;
}

DirectoryStoreBackend::DirectoryStoreBackend(std::filesystem::path folder)
    : folder_(std::move(folder)) {}

std::filesystem::path DirectoryStoreBackend::fileFor(const std::string& name) const {
  return folder_ / (encodeName(name) + ".json");
}

std::optional<std::string> DirectoryStoreBackend::read(const std::string& name) {
  return readRegularFile(fileFor(name));
}

// Writes a temporary file beside the target and renames it over the old one, so the store's name
// refers to the old content or the new, not to a half-written file.
bool DirectoryStoreBackend::write(const std::string& name, const std::string& bytes) {
  std::error_code ec;
  // The error code is not examined here, as a folder that could not be made shows up when the open
  // below fails.
  std::filesystem::create_directories(folder_, ec);
  auto path = fileFor(name);
  auto temp = path;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  bool ok = true;
  while (left > 0) {
    // One call may take fewer bytes than asked. If 600 of 1000 go out, the pointer moves on by 600
    // and the loop writes the other 400. An interrupted call is simply repeated.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // The content must reach the disk before the rename, or a power cut could leave the store's name
  // on an incomplete file.
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  // The rename lasts only once the folder itself reaches the disk.
  int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::string DirectoryStoreBackend::setAside(const std::string& name) {
  auto path = fileFor(name);
  std::error_code ec;
  // Looks for the first free name, so earlier copies survive: "game.json.unreadable", then
  // "game.json.unreadable-2", up to 999. An empty result means that nothing was moved.
  for (int n = 1; n < 1000; ++n) {
    auto aside = path;
    aside += n == 1 ? ".unreadable" : ".unreadable-" + std::to_string(n);
    if (std::filesystem::exists(aside, ec)) continue;
    std::filesystem::rename(path, aside, ec);
    if (ec) return {};
    return aside.string();
  }
  return {};
}

LocalStore::LocalStore(std::string name, StoreBackend& backend, Journal& journal)
    : name_(std::move(name)), backend_(&backend), journal_(&journal) {}

Value LocalStore::get(const std::string& key) const {
  auto it = data_.find(key);
  return it == data_.end() ? Value() : it->second;
}

// The journal entry comes before the write, so the data is on record even if the write fails.
// After a failure data_ is unchanged, and a later flush can try again.
bool LocalStore::flush() {
  json shown = json::object();
  for (const auto& [key, value] : data_) shown[key] = toLogJson(value);
  journal_->note("flush", {{"store", name_}, {"data", shown}});
  bool ok = backend_->write(name_, encodeStoreData(data_));
  if (!ok)
    journal_->note(
        "trace", {{"text", "store " + name_ + " could not be written; its data stays in memory"}});
  return ok;
}

// Callers that open the same name share one object and see each other's changes before a flush.
std::shared_ptr<LocalStore> Stores::open(const std::string& name) {
  auto it = open_.find(name);
  if (it != open_.end()) return it->second;
  auto store = std::make_shared<LocalStore>(name, *backend_, *journal_);
  try {
    // A name with no stored bytes simply opens empty. Decoding finishes before replaceData is
    // called, so a bad file never fills the store in part.
    if (auto bytes = backend_->read(name)) store->replaceData(decodeStoreData(*bytes));
  } catch (const std::exception& e) {
    // Moved away before the store can be used, as the next flush would otherwise overwrite the
    // unreadable content.
    std::string aside = backend_->setAside(name);
    std::string text = "store " + name + " could not be read (" + e.what() + ")";
    text += aside.empty() ? "; it could not be moved aside" : "; moved aside to " + aside;
    journal_->note("trace", {{"text", text + "; it opens empty"}});
  }
  // Registered after a failed read as well, so later calls get this store and do not read the
  // backend again.
  open_[name] = store;
  return store;
}

}  // namespace runtime
