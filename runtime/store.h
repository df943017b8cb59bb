#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/journal.h"
#include "runtime/value.h"

namespace runtime {

// Where stores are kept between runs. Names are the game's store names ("repe1", "ReperBLA").
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  // The stored bytes, or nothing when the store was never written.
  virtual std::optional<std::string> read(const std::string& name) = 0;
  // Replaces the stored bytes as one step; false when they could not be written.
  virtual bool write(const std::string& name, const std::string& bytes) = 0;
  // Moves unreadable content out of the way, keeping it for a person to look at; returns where.
  virtual std::string setAside(const std::string& name) = 0;
};

// Stores that live only as long as the run.
class MemoryStoreBackend : public StoreBackend {
 public:
  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& bytes) override;
  std::string setAside(const std::string& name) override;
  void failWrites(bool fail) { failWrites_ = fail; }

 private:
  std::map<std::string, std::string> files_;
  bool failWrites_ = false;
};

// One JSON file per store in a folder. A flush writes a temporary file, syncs it and renames it
// over the old one, so a crash at any moment leaves the old content or the new. A folder or a
// FIFO by a store file's name cannot be read, and goes aside as an unreadable file does.
class DirectoryStoreBackend : public StoreBackend {
 public:
  explicit DirectoryStoreBackend(std::filesystem::path folder);
  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& bytes) override;
  std::string setAside(const std::string& name) override;
  std::filesystem::path fileFor(const std::string& name) const;

 private:
  std::filesystem::path folder_;
};

// A named local store: a data object of keyed values, flushed whole.
class LocalStore : public Object {
 public:
  LocalStore(std::string name, StoreBackend& backend, Journal& journal);
  std::string describe() const override { return "store " + name_; }
  const std::string& name() const { return name_; }

  Value get(const std::string& key) const;
  bool has(const std::string& key) const { return data_.count(key) != 0; }
  void set(const std::string& key, Value value) { data_[key] = std::move(value); }
  const std::map<std::string, Value>& data() const { return data_; }

  // Writes the whole data object; false when the device refused, and the data stays in memory.
  bool flush();

  void replaceData(std::map<std::string, Value> data) { data_ = std::move(data); }

 private:
  std::string name_;
  StoreBackend* backend_;
  Journal* journal_;
  std::map<std::string, Value> data_;
};

// Opens stores by name: the same name gives the same store object for the whole run.
class Stores {
 public:
  Stores(StoreBackend& backend, Journal& journal) : backend_(&backend), journal_(&journal) {}
  std::shared_ptr<LocalStore> open(const std::string& name);

 private:
  StoreBackend* backend_;
  Journal* journal_;
  std::map<std::string, std::shared_ptr<LocalStore>> open_;
};

// The file form of a store's data object. Array holes, undefined and NaN are kept apart from 0,
// false and null. Decoding throws std::runtime_error on anything that is not a store file.
std::string encodeStoreData(const std::map<std::string, Value>& data);
std::map<std::string, Value> decodeStoreData(const std::string& bytes);

}  // namespace runtime
