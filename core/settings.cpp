#include "core/settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/scramble.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/chrome.h"
#include "platform/runtime.h"

namespace game {

namespace {

using nlohmann::json;

constexpr const char* kFileName = "settings.json";
// A save is written to kFileName + kTempInfix + six random characters, then renamed over the save.
constexpr const char* kTempInfix = ".tmp-";
// Damaged saves kept aside: "settings.json.bad", then ".bad.2" and on; never one written over.
constexpr int kMaxKeptAside = 1000;
// Far larger than any save the game writes (a few tens of KB): a bigger file is kept aside unread.
constexpr long long kMaxSaveBytes = 16LL * 1024 * 1024;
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

// What stands at a save's path when it is no file to read: "" for a regular file.
std::string oddKind(mode_t mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something other than a file";
}

ReadResult readSaveFile(const std::string& path, json& out, std::string& reason, int& openErrno) {
  openErrno = 0;
  auto cannot = [&](int err, const std::string& why) {
    openErrno = err;
    reason = path + ": " + why;
    return ReadResult::CannotOpen;
  };
  // Only a regular file (or a link to one) is opened: a FIFO would block the start, a device such as
  // /dev/zero would never end. The open itself never waits, in case one is swapped in meanwhile.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return cannot(errno, std::strerror(errno));
  if (std::string kind = oddKind(st.st_mode); !kind.empty()) return cannot(EINVAL, kind + ", not a save file");
  if (st.st_size > kMaxSaveBytes)
    return cannot(EFBIG, "larger than any save (" + std::to_string(st.st_size) + " bytes)");
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return cannot(errno, std::strerror(errno));
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return cannot(EINVAL, "not a regular file");
  }
  // At most one byte past the limit: enough to tell a file that grew meanwhile.
  std::string content;
  char buf[65536];
  int readErr = 0;
  while (content.size() <= static_cast<std::size_t>(kMaxSaveBytes)) {
    const std::size_t want = std::min(sizeof buf, static_cast<std::size_t>(kMaxSaveBytes) + 1 - content.size());
    const ssize_t got = ::read(fd, buf, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) readErr = errno;
    if (got <= 0) break;
    content.append(buf, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (readErr) {
    reason = path + ": read error: " + std::strerror(readErr);
    return ReadResult::Undecodable;
  }
  if (content.size() > static_cast<std::size_t>(kMaxSaveBytes))
    return cannot(EFBIG, "larger than any save (over " + std::to_string(kMaxSaveBytes) + " bytes)");
  return decodeContent(content, out, reason);
}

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
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Creates the missing folders of dir, each private to the player; existing ones are left as they
// are. "" when dir exists afterwards, else the reason.
std::string makePrivateFolders(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> missing;
  for (fs::path p = fs::path(dir); !p.empty(); p = p.parent_path()) {
    struct stat st;
    if (::stat(p.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return p.string() + ": a file stands where a folder should be";
      break;
    }
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return it->string() + ": " + std::strerror(errno);
  return "";
}

// A temporary file of an interrupted save: "settings.json.tmp-" and six characters of mkstemp.
bool isTemporaryName(const std::string& name) {
  const std::string prefix = std::string(kFileName) + kTempInfix;
  return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

struct Settings::Impl {
  bool loaded = false;
  std::map<std::string, Table> store;
  // The file on disk could not be decoded: it is kept aside before anything overwrites it.
  bool keepAsidePending = false;
  bool writesEnabled = true;
  bool syncWrites = true;
  // The save folder, open and locked (flock) while this run owns it; -1 when not held.
  int folderFd = -1;
  // Another running game holds the folder: this one reads but never writes.
  bool lockedOut = false;
  // Open SaveGroups, and whether a set happened inside them.
  int groupDepth = 0;
  bool groupDirty = false;
  // The player has been told that saving fails (once per run).
  bool told = false;
  // The padding's own generator: what a save appends must not move the game's seeded draws.
  pv::Random padding;

  Impl() {
    std::random_device device;
    padding.seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
  }
  ~Impl() { releaseFolder(); }
  void releaseFolder() {
    if (folderFd >= 0) ::close(folderFd);
    folderFd = -1;
    lockedOut = false;
  }
};

Settings::Settings() : impl_(std::make_unique<Impl>()) {}

Settings::~Settings() = default;

void Settings::setDirectory(const std::string& dir) {
  if (dir != dir_) impl_->releaseFolder();
  dir_ = dir;
  if (dir_.empty()) return;
  if (std::string why = makePrivateFolders(dir_); !why.empty()) pv::print("Couldn't create save folder " + why);
}

std::string Settings::filePath() const { return (dir_.empty() ? std::string(".") : dir_) + "/" + kFileName; }

void Settings::reportFailure(const std::string& where, const std::string& reason) {
  pv::print("Couldn't save settings: " + (where.empty() ? reason : where + ": " + reason));
  tellPlayer(reason);
}

void Settings::tellPlayer(const std::string& reason) {
  // Headless runs are read by their console; a dialog would change what a script's touches hit.
  if (impl_->told || pv::rt().headless) return;
  impl_->told = true;
  const std::string folder = dir_.empty() ? std::string(".") : dir_;
  pv::showAlert(gametitle, "Your progress cannot be saved in " + folder + ": " + reason + ".", {"OK"});
}

void Settings::load() {
  if (dir_.empty()) setDirectory(defaultSaveDirectory());
  impl_->store.clear();
  impl_->loaded = true;
  impl_->keepAsidePending = false;

  // One game per folder: a second one would write over the first one's progress.
  if (impl_->folderFd < 0 && !impl_->lockedOut) {
    const std::string folder = dir_.empty() ? std::string(".") : dir_;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      ::close(fd);
      fd = -1;
      if (err == EWOULDBLOCK) {
        impl_->lockedOut = true;
        pv::print("Save folder " + folder + " is in use by another Pantovia: this run will not save");
        tellPlayer("another Pantovia is running on this save folder");
      }
    }
    impl_->folderFd = fd;
    if (fd >= 0) {
      // Temporary files of a save that was cut short: nobody else writes here while we hold the lock.
      std::error_code ec;
      for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (isTemporaryName(entry.path().filename().string()) && entry.is_regular_file(ec) &&
            !entry.is_symlink(ec))
          ::unlink(entry.path().c_str());
      }
    }
  }

  json decoded;
  std::string reason;
  int openErrno = 0;
  ReadResult r = readSaveFile(filePath(), decoded, reason, openErrno);
  if (r == ReadResult::CannotOpen) {
    pv::print("Couldn't load settings: " + reason);
    // Something is there that we cannot read (not simply a first start, nor a folder that is a
    // file): keep it for recovery.
    if (openErrno != ENOENT && openErrno != ENOTDIR) impl_->keepAsidePending = true;
    return;
  }
  if (r == ReadResult::Ok) {
    for (auto& [key, value] : decoded.items()) impl_->store[key] = std::make_shared<json>(std::move(value));
  } else {
    impl_->keepAsidePending = true;
  }
  pv::print("Loaded settings");
}

bool Settings::keepAside() {
  const std::string path = filePath();
  for (int n = 1; n <= kMaxKeptAside; ++n) {
    const std::string aside = path + ".bad" + (n == 1 ? std::string() : "." + std::to_string(n));
    // A hard link never replaces an existing name, so no earlier damaged file is lost.
    int err = ::link(path.c_str(), aside.c_str()) == 0 ? 0 : errno;
    if (err == EEXIST) continue;
    if (err == EPERM || err == ENOTSUP || err == EMLINK) {
      // No hard links here, or a folder stands in the save's place: move it to a free name instead
      // (the folder lock keeps other games from taking that name meanwhile).
      struct stat st;
      if (::lstat(aside.c_str(), &st) == 0) continue;
      err = std::rename(path.c_str(), aside.c_str()) == 0 ? 0 : errno;
    }
    if (err == 0) pv::print("Unreadable settings kept as " + aside);
    if (err == 0 || err == ENOENT) {
      impl_->keepAsidePending = false;
      return true;
    }
    // Never write over a profile we could not keep aside.
    reportFailure("cannot keep the unreadable save aside as " + aside, std::strerror(err));
    return false;
  }
  reportFailure("", "no free name to keep the unreadable save aside");
  return false;
}

bool Settings::save() {
  if (!impl_->loaded) load();
  if (impl_->groupDepth > 0) {
    impl_->groupDirty = true;
    return true;
  }
  const std::string path = filePath();
  std::string text = snapshot().dump(-1, ' ', true, json::error_handler_t::replace);
  std::string scrambled = scrambleText(text, scrambleKey, impl_->padding);
  if (!impl_->writesEnabled) return true;
  if (impl_->lockedOut) {
    reportFailure("", "another Pantovia is running on this save folder");
    return false;
  }
  if (impl_->keepAsidePending && !keepAside()) return false;

  // Write a new file of our own next to the save and rename it over: a crash leaves the old or the
  // new file, never half of one, and nothing planted under the temporary name is followed.
  std::string tmp = path + kTempInfix + "XXXXXX";
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    reportFailure(path, std::string("cannot create a temporary file: ") + std::strerror(errno));
    return false;
  }
  // mkostemp made it 0600, private to the player; an existing save keeps the permissions it has.
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 07777);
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
    ::unlink(tmp.c_str());
    reportFailure(path, std::strerror(err));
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

void Settings::beginGroup() { ++impl_->groupDepth; }

void Settings::endGroup() {
  if (impl_->groupDepth <= 0) return;
  if (--impl_->groupDepth > 0 || !impl_->groupDirty) return;
  impl_->groupDirty = false;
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

bool Settings::lockedOut() const { return impl_->lockedOut; }

void Settings::reset() {
  impl_->store.clear();
  impl_->loaded = false;
  impl_->keepAsidePending = false;
  impl_->releaseFolder();
  impl_->groupDepth = 0;
  impl_->groupDirty = false;
  impl_->told = false;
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
