// Screenshots of the stage: drawn with SDL's software renderer, so no display is needed. The
// renderer and its decoded pictures are kept for the runtime's life, so a run of screenshots
// decodes each picture once.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/script.h"

namespace pv {

namespace {

// An SDL output stream that appends to `bytes`.
SDL_RWops* newStringOutput(std::string& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops* c) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
    const auto size = static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size());
    // Only the end can be told: the stream is written front to back.
    if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) return size;
    return SDL_SetError("a screenshot stream cannot seek");
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t num) -> size_t {
    static_cast<std::string*>(c->hidden.unknown.data1)->append(static_cast<const char*>(p), size * num);
    return num;
  };
  rw->close = [](SDL_RWops* c) -> int {
    SDL_FreeRW(c);
    return 0;
  };
  return rw;
}

// No alpha channel: a screenshot is opaque, and blending onto it takes the blitter's fast path.
constexpr std::uint32_t kShotFormat = SDL_PIXELFORMAT_XBGR8888;

struct ShotTarget {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
  ~ShotTarget() {
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }
};

std::unique_ptr<ShotTarget>& shotTarget() {
  static std::unique_ptr<ShotTarget> t;
  return t;
}

// Writes all of bytes to fd; 0 or the system's reason.
int writeAll(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno != EINTR) return errno;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Writes bytes as the file at path; "" or the system's reason. A file is written under a new name
// beside path and renamed over it only once it is whole, so a failed write leaves whatever stood
// at path as it was; a link at path is replaced, never written through. A device or FIFO there
// (/dev/null, /dev/full, a pipe) has nothing to replace and takes the bytes directly.
std::string writeFileChecked(const std::string& path, const std::string& bytes) {
  struct stat st;
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  if (exists && !S_ISREG(st.st_mode)) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    int err = writeAll(fd, bytes);
    if (::close(fd) != 0 && !err) err = errno;
    return err ? std::strerror(err) : "";
  }
  // A name of our own: O_EXCL never opens what someone else put there.
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) return std::strerror(errno);
  }
  if (fd < 0) return std::strerror(EEXIST);
  // A screenshot written over an existing one keeps that file's permissions.
  struct stat old;
  if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  int err = writeAll(fd, bytes);
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && std::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
  if (!err) return "";
  ::unlink(tmp.c_str());
  return std::strerror(err);
}
}  // namespace

void releaseScreenshots() { shotTarget().reset(); }

bool screenshot(const std::string& path, std::string* why) {
  auto fail = [&](const std::string& reason) {
    print("Couldn't write screenshot " + path + ": " + reason);
    if (why) *why = reason;
    return false;
  };
  // The screen's own size: 960 x 640 unless --screen-size or a `resize` line gave another. The kept
  // target is made anew only when that size changes.
  const ScreenMetrics& screen = rt().stage.screen ? *rt().stage.screen : rt().stage.metrics;
  const int w = std::max(1, screen.pixelWidth), h = std::max(1, screen.pixelHeight);
  auto& t = shotTarget();
  if (t && (t->surface->w != w || t->surface->h != h)) t.reset();
  if (!t) {
    auto made = std::make_unique<ShotTarget>();
    made->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kShotFormat);
    if (made->surface) made->sdl = SDL_CreateSoftwareRenderer(made->surface);
    if (!made->sdl) return fail(SDL_GetError());
    made->renderer = std::make_unique<Renderer>(made->sdl, made->surface);
    t = std::move(made);
  }
  t->renderer->drawStage(rt().stage);
  SDL_RenderFlush(t->sdl);
  // Encoded in memory first: SDL's file output does not report a failed flush or close (a full
  // disk), so the file is written here, where every error is seen.
  std::string png;
  SDL_RWops* out = newStringOutput(png);
  if (!out || IMG_SavePNG_RW(t->surface, out, 1) != 0) return fail(SDL_GetError());
  if (std::string err = writeFileChecked(path, png); !err.empty()) return fail(err);
  return true;
}

}  // namespace pv
