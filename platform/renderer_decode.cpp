// Decoding pictures and sheets on a small pool of threads.
#include "platform/renderer_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pv::decode {

void SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

namespace {

SurfacePtr convert(SurfacePtr s, std::uint32_t format) {
  if (!s || format == 0 || s->format->format == format) return s;
  return SurfacePtr(SDL_ConvertSurfaceFormat(s.get(), format, 0));
}

// A picture is opaque when its format has no transparency at all, or every alpha byte is 255.
bool isOpaque(SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  if (SDL_HasColorKey(s)) return false;
  if (f->palette) {
    for (int i = 0; i < f->palette->ncolors; ++i)
      if (f->palette->colors[i].a != 255) return false;
    return true;
  }
  if (f->Amask == 0) return true;
  if (f->BytesPerPixel != 4) return false;
  int shift = 0;
  while (shift < 32 && ((f->Amask >> shift) & 1) == 0) ++shift;
  SDL_LockSurface(s);
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) + std::size_t(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (((row[x] & f->Amask) >> shift) != 255) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

void cutSheet(SurfacePtr rgba, const Request& q, std::uint32_t frameFormat, Result& out) {
  int fw = std::max(1, q.frameW), fh = std::max(1, q.frameH);
  int cols = std::max(1, rgba->w / fw);
  SDL_LockSurface(rgba.get());
  const auto* base = static_cast<const Uint8*>(rgba->pixels);
  for (int i = 0; i < q.numFrames; ++i) {
    Frame tf;
    int fx = (i % cols) * fw, fy = (i / cols) * fh;
    int x1 = std::min(fx + fw, rgba->w), y1 = std::min(fy + fh, rgba->h);
    int minX = x1, minY = y1, maxX = fx - 1, maxY = fy - 1;
    for (int y = fy; y < y1; ++y) {
      const Uint8* row = base + static_cast<size_t>(y) * rgba->pitch;
      for (int x = fx; x < x1; ++x) {
        if (row[x * 4 + 3] != 0) {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
          minY = std::min(minY, y);
          maxY = std::max(maxY, y);
        }
      }
    }
    if (maxX >= minX && maxY >= minY) {
      int w = maxX - minX + 1, h = maxY - minY + 1;
      // Copied once, straight into the format the frame is kept in.
      std::uint32_t format = frameFormat ? frameFormat : static_cast<std::uint32_t>(SDL_PIXELFORMAT_RGBA32);
      SurfacePtr part(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
      if (part && SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32,
                                    base + static_cast<size_t>(minY) * rgba->pitch + static_cast<size_t>(minX) * 4,
                                    rgba->pitch, format, part->pixels, part->pitch) == 0) {
        tf.pixels = std::move(part);
        tf.ox = minX - fx;
        tf.oy = minY - fy;
      }
    }
    out.frames.push_back(std::move(tf));
  }
  SDL_UnlockSurface(rgba.get());
}

}  // namespace

Result decodeNow(const Request& q) {
  Result out;
  SurfacePtr raw(IMG_Load(q.path.c_str()));
  if (!raw) return out;
  if (q.numFrames > 0) {
    SurfacePtr rgba = convert(std::move(raw), SDL_PIXELFORMAT_RGBA32);
    if (!rgba) return out;
    out.ok = true;
    cutSheet(std::move(rgba), q, q.alphaFormat, out);
    return out;
  }
  out.opaque = isOpaque(raw.get());
  std::uint32_t to = out.opaque && q.opaqueFormat ? q.opaqueFormat : q.alphaFormat;
  out.picture = convert(std::move(raw), to);
  out.ok = out.picture != nullptr;
  return out;
}

// ---- The pool ----

class Job {
 public:
  Job(Request q, bool u) : request(std::move(q)), urgent(u) {}
  explicit Job(std::function<void()> t) : task(std::move(t)), urgent(true) {}
  enum class State { Queued, Running, Done, Dropped };
  Request request;
  std::function<void()> task;  // instead of decoding: a helper of parallel()
  bool urgent;
  State state = State::Queued;
  Result result;
};

namespace {

class Pool {
 public:
  ~Pool() {
    {
      std::lock_guard<std::mutex> lock(m_);
      stop_ = true;
      for (auto& j : queue_) j->state = Job::State::Dropped;
      queue_.clear();
    }
    work_.notify_all();
    for (auto& t : threads_) t.join();
  }

  std::shared_ptr<Job> submit(Request q, bool urgent) {
    auto job = std::make_shared<Job>(std::move(q), urgent);
    {
      std::lock_guard<std::mutex> lock(m_);
      startThreads();
      if (urgent)
        queue_.push_front(job);
      else
        queue_.push_back(job);
    }
    work_.notify_one();
    return job;
  }

  bool done(const Job& j) {
    std::lock_guard<std::mutex> lock(m_);
    return j.state == Job::State::Done || j.state == Job::State::Dropped;
  }

  Result& wait(Job& j) {
    std::unique_lock<std::mutex> lock(m_);
    if (j.state == Job::State::Queued) {
      // Nobody has started it: decoding it here is faster than waiting for a free thread.
      std::erase_if(queue_, [&](const std::shared_ptr<Job>& q) { return q.get() == &j; });
      j.state = Job::State::Running;
      lock.unlock();
      Result r = decodeNow(j.request);
      lock.lock();
      j.result = std::move(r);
      j.state = Job::State::Done;
      return j.result;
    }
    finished_.wait(lock, [&] { return j.state == Job::State::Done || j.state == Job::State::Dropped; });
    return j.result;
  }

  void parallel(int parts, const std::function<void(int)>& part) {
    struct Shared {
      std::atomic<int> next{0}, done{0};
    };
    auto shared = std::make_shared<Shared>();
    auto work = [shared, parts, &part] {
      for (int i; (i = shared->next.fetch_add(1)) < parts;) {
        part(i);
        shared->done.fetch_add(1, std::memory_order_release);
      }
    };
    std::vector<std::shared_ptr<Job>> helpers;
    {
      std::lock_guard<std::mutex> lock(m_);
      startThreads();
      for (size_t i = 0; i < threads_.size() && static_cast<int>(i) + 1 < parts; ++i) {
        helpers.push_back(std::make_shared<Job>(work));
        queue_.push_front(helpers.back());
      }
    }
    work_.notify_all();
    work();
    // Helpers no thread has taken yet are not needed any more.
    for (auto& h : helpers) cancel(*h);
    std::unique_lock<std::mutex> lock(m_);
    finished_.wait(lock, [&] { return shared->done.load(std::memory_order_acquire) == parts; });
  }

  void setBackgroundLimit(int n) {
    n = std::max(1, n);
    {
      std::lock_guard<std::mutex> lock(m_);
      if (backgroundLimit_ == n) return;
      backgroundLimit_ = n;
    }
    work_.notify_all();
  }

  void cancel(Job& j) {
    std::lock_guard<std::mutex> lock(m_);
    if (j.state != Job::State::Queued) return;
    std::erase_if(queue_, [&](const std::shared_ptr<Job>& q) { return q.get() == &j; });
    j.state = Job::State::Dropped;
  }

 private:
  void startThreads() {
    if (!threads_.empty()) return;
#ifdef __GLIBC__
    // Pixel buffers are large and short-lived: mapped and unmapped each time, they go back to the
    // system when freed instead of lingering in the allocator of whichever thread decoded them.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // The main thread decodes too while it waits; a few helpers are enough for a screen's pictures.
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 2u, 6u) - 1;
    for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { run(); });
  }

  void run() {
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
      // Urgent jobs are at the front; the others (pictures of hidden objects) are decoded only a few
      // at a time, so that a burst of them spreads over frames instead of filling every core at once.
      work_.wait(lock, [&] {
        return stop_ || (!queue_.empty() && (queue_.front()->urgent || background_ < backgroundLimit_));
      });
      if (stop_) {
        // What SDL keeps for this thread (its error text) goes with it.
        SDL_TLSCleanup();
        return;
      }
      std::shared_ptr<Job> j = queue_.front();
      queue_.pop_front();
      j->state = Job::State::Running;
      const bool background = !j->urgent;
      background_ += background;
      lock.unlock();
      Result r;
      if (j->task)
        j->task();
      else
        r = decodeNow(j->request);
      lock.lock();
      background_ -= background;
      j->result = std::move(r);
      j->state = Job::State::Done;
      finished_.notify_all();
    }
  }

  int backgroundLimit_ = 1;  // background jobs decoded at once
  int background_ = 0;       // background jobs being decoded

  std::mutex m_;
  std::condition_variable work_, finished_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::vector<std::thread> threads_;
  bool stop_ = false;
};

Pool& pool() {
  static Pool p;
  return p;
}

}  // namespace

std::shared_ptr<Job> submit(Request request, bool urgent) { return pool().submit(std::move(request), urgent); }
bool done(const Job& job) { return pool().done(job); }
Result& wait(Job& job) { return pool().wait(job); }
void cancel(Job& job) { pool().cancel(job); }
void parallel(int parts, const std::function<void(int)>& part) { pool().parallel(parts, part); }
void setBackgroundLimit(int jobs) { pool().setBackgroundLimit(jobs); }

}  // namespace pv::decode
