#include "core/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/scramble.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace game {

namespace {

using nlohmann::json;

constexpr const char* kFileName = "settings.json";
// Deeper nesting than any profile has; beyond it a file is treated as damaged, so neither the
// decoder nor later recursive walks can exhaust the stack.
constexpr int kMaxDepth = 64;

enum class ReadResult { Ok, CannotOpen, Undecodable };

// True when brackets outside strings never nest deeper than kMaxDepth.
bool depthWithinLimit(const std::string& text) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '{' || c == '[') {
      if (++depth > kMaxDepth) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

ReadResult decodeContent(const std::string& content, json& out, std::string& reason) {
  std::string text = unscrambleText(content, scrambleKey);
  if (!depthWithinLimit(text)) {
    reason = "nested too deeply";
    return ReadResult::Undecodable;
  }
  json decoded = json::parse(text, nullptr, false);
  if (decoded.is_discarded() || !decoded.is_object()) {
    reason = "not a JSON object";
    return ReadResult::Undecodable;
  }
  out = std::move(decoded);
  return ReadResult::Ok;
}

ReadResult readSaveFile(const std::string& path, json& out, std::string& reason, int& openErrno) {
  openErrno = 0;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    openErrno = errno;
    reason = path + ": " + std::strerror(openErrno);
    return ReadResult::CannotOpen;
  }
  std::string content;
  char buf[4096];
  std::size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) content.append(buf, got);
  bool readError = std::ferror(f) != 0;
  std::fclose(f);
  if (readError) {
    reason = path + ": read error";
    return ReadResult::Undecodable;
  }
  return decodeContent(content, out, reason);
}

// Makes sure the data has reached the disk before the rename makes it the save.
bool writeAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void syncDirectory(const std::string& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

struct Settings::Impl {
  bool loaded = false;
  std::map<std::string, Table> store;
  // The file on disk could not be decoded: it is moved aside before anything overwrites it.
  bool keepAsidePending = false;
  bool writesEnabled = true;
  bool syncWrites = true;
};

Settings::Settings() : impl_(std::make_shared<Impl>()) {}

void Settings::setDirectory(const std::string& dir) {
  dir_ = dir;
  std::error_code ec;
  if (!dir_.empty()) std::filesystem::create_directories(dir_, ec);
  if (ec) pv::print("Couldn't create save folder " + dir_ + ": " + ec.message());
}

std::string Settings::filePath() const { return (dir_.empty() ? std::string(".") : dir_) + "/" + kFileName; }

void Settings::load() {
  if (dir_.empty()) setDirectory(defaultSaveDirectory());
  impl_->store.clear();
  impl_->loaded = true;
  impl_->keepAsidePending = false;
  json decoded;
  std::string reason;
  int openErrno = 0;
  ReadResult r = readSaveFile(filePath(), decoded, reason, openErrno);
  if (r == ReadResult::CannotOpen) {
    pv::print("Couldn't load settings: " + reason);
    // Something is there that we cannot read (not simply a first start): keep it for recovery.
    if (openErrno != ENOENT) impl_->keepAsidePending = true;
    return;
  }
  if (r == ReadResult::Ok) {
    for (auto& [key, value] : decoded.items()) impl_->store[key] = std::make_shared<json>(std::move(value));
  } else {
    impl_->keepAsidePending = true;
  }
  pv::print("Loaded settings");
}

bool Settings::save() {
  if (!impl_->loaded) load();
  const std::string path = filePath();
  std::string text = snapshot().dump(-1, ' ', true, json::error_handler_t::replace);
  std::string scrambled = scrambleText(text, scrambleKey, pv::rt().random);
  if (!impl_->writesEnabled) return true;

  if (impl_->keepAsidePending) {
    const std::string aside = path + ".bad";
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
      pv::print("Unreadable settings kept as " + aside);
    } else if (errno != ENOENT) {
      // Never write over a profile we could not keep aside.
      pv::print(std::string("Couldn't save settings: cannot keep unreadable file aside: ") + std::strerror(errno));
      return false;
    }
    impl_->keepAsidePending = false;
  }

  // Write a temporary file next to the save and rename it over: a crash leaves the old or the new
  // file, never half of one.
  const std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    pv::print("Couldn't save settings: " + tmp + ": " + std::strerror(errno));
    return false;
  }
  bool ok = writeAll(fd, scrambled) && (!impl_->syncWrites || ::fsync(fd) == 0);
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    pv::print("Couldn't save settings: " + path + ": " + std::strerror(err));
    ::unlink(tmp.c_str());
    return false;
  }
  if (impl_->syncWrites) syncDirectory(dir_);
  return true;
}

const nlohmann::json* Settings::get(const std::string& key) const {
  if (!impl_->loaded) return nullptr;
  auto it = impl_->store.find(key);
  return it == impl_->store.end() ? nullptr : it->second.get();
}

void Settings::set(const std::string& key, const nlohmann::json& value) {
  // A write before load would replace the whole profile on disk with this one key.
  if (!impl_->loaded) load();
  impl_->store[key] = std::make_shared<json>(value);
  save();
}

void Settings::set(const std::string& key, const Table& table) {
  if (!impl_->loaded) load();
  impl_->store[key] = table ? table : std::make_shared<json>(nullptr);
  save();
}

Table Settings::getTable(const std::string& key) const {
  if (!impl_->loaded) return nullptr;
  auto it = impl_->store.find(key);
  if (it == impl_->store.end() || !(it->second->is_object() || it->second->is_array())) return nullptr;
  return it->second;
}

nlohmann::json Settings::snapshot() const {
  json out = json::object();
  for (const auto& [key, value] : impl_->store) out[key] = *value;
  return out;
}

bool Settings::loadFromContent(const std::string& content) {
  impl_->store.clear();
  impl_->loaded = true;
  impl_->keepAsidePending = false;
  json decoded;
  std::string reason;
  bool ok = decodeContent(content, decoded, reason) == ReadResult::Ok;
  if (ok)
    for (auto& [key, value] : decoded.items()) impl_->store[key] = std::make_shared<json>(std::move(value));
  pv::print("Loaded settings");
  return ok;
}

void Settings::setWritesEnabled(bool on) { impl_->writesEnabled = on; }

void Settings::setSyncWrites(bool on) { impl_->syncWrites = on; }

bool Settings::loaded() const { return impl_->loaded; }

void Settings::reset() {
  impl_->store.clear();
  impl_->loaded = false;
  impl_->keepAsidePending = false;
}

Settings& settings() {
  static Settings instance;
  return instance;
}

std::string defaultSaveDirectory() {
  const std::string& fromOption = pv::appConfig().saveDir;
  if (!fromOption.empty()) return fromOption;
  // Relative values are ignored, as the desktop conventions ask.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/pantovia";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.local/share/pantovia";
  return "pantovia";
}

bool decodeSaveFile(const std::string& path, nlohmann::json& store, std::string& reason) {
  int openErrno = 0;
  return readSaveFile(path, store, reason, openErrno) == ReadResult::Ok;
}

}  // namespace game
