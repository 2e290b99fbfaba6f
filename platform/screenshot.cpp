// Screenshots of the stage: drawn with SDL's software renderer, so no display is needed.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

// Writes bytes as the file at path; "" or the system's reason. A regular file left half written
// is removed.
std::string writeFileChecked(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  int err = 0;
  for (std::size_t done = 0; done < bytes.size() && !err;) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno != EINTR) err = errno;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0 && !err) err = errno;
  if (!err) return "";
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  return std::strerror(err);
}
}  // namespace

bool screenshot(const std::string& path, std::string* why) {
  auto fail = [&](const std::string& reason) {
    print("Couldn't write screenshot " + path + ": " + reason);
    if (why) *why = reason;
    return false;
  };
  // The screen's own size: 960 x 640 unless --screen-size or a `resize` line gave another.
  const ScreenMetrics& screen = rt().stage.screen ? *rt().stage.screen : rt().stage.metrics;
  const int w = std::max(1, screen.pixelWidth), h = std::max(1, screen.pixelHeight);
  // No alpha channel: a screenshot is opaque, and blending onto it takes the blitter's fast path.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XBGR8888);
  if (!surface) return fail(SDL_GetError());
  SDL_Renderer* sr = SDL_CreateSoftwareRenderer(surface);
  if (!sr) {
    SDL_FreeSurface(surface);
    return fail(SDL_GetError());
  }
  {
    Renderer r(sr);
    r.drawStage(rt().stage);
    SDL_RenderFlush(sr);
  }
  SDL_DestroyRenderer(sr);
  // Encoded in memory first: SDL's file output does not report a failed flush or close (a full
  // disk), so the file is written here, where every error is seen.
  std::string png;
  SDL_RWops* out = newStringOutput(png);
  const bool encoded = out && IMG_SavePNG_RW(surface, out, 1) == 0;
  SDL_FreeSurface(surface);
  if (!encoded) return fail(SDL_GetError());
  if (std::string err = writeFileChecked(path, png); !err.empty()) return fail(err);
  return true;
}
}  // namespace pv
