#pragma once
// Pictures and sprite sheets decoded on worker threads, for the renderer (inside the platform only).
//
// A job is decoded by one of the pool's threads, or by whoever waits for it first if no thread took
// it yet, so waiting never queues behind other work. Its result belongs to the one who submitted it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace pv::decode {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// What to decode: a whole picture, or (numFrames > 0) a sheet cut into frames of frameW x frameH
// pixels, left to right and then down, each trimmed to its visible part.
struct Request {
  std::string path;
  int frameW = 0, frameH = 0, numFrames = 0;
  // Pixel formats to convert to (0: as decoded): for pictures without a single transparent pixel,
  // and for the rest (sheet frames always take alphaFormat, else RGBA32).
  std::uint32_t opaqueFormat = 0, alphaFormat = 0;
};

// A trimmed frame: null pixels when the frame is fully transparent; (ox, oy) is the top-left of the
// visible part inside the frame, pixels.
struct Frame {
  SurfacePtr pixels;
  int ox = 0, oy = 0;
};

struct Result {
  bool ok = false;      // the file was read
  bool opaque = false;  // a picture without any transparent pixel
  SurfacePtr picture;
  std::vector<Frame> frames;
};

class Job;

// Queues a request on the process's decoding threads; an urgent one goes before the others, which
// the threads decode a few at a time (one unless setBackgroundLimit says otherwise).
std::shared_ptr<Job> submit(Request request, bool urgent = false);
// True once the job's result is there (never blocks).
bool done(const Job& job);
// Blocks until the job is done, decoding it on this thread if no worker has started it; returns its result.
Result& wait(Job& job);
// Drops a job no worker has started; one under way finishes unheard.
void cancel(Job& job);

// How many of the jobs that are not urgent may be decoded at once (at least one).
void setBackgroundLimit(int jobs);

// Decodes on this thread.
Result decodeNow(const Request& request);

// Runs part(0) .. part(parts - 1), on this thread and on whichever of the pool's threads are free,
// and returns once all have run. Parts must not depend on each other.
void parallel(int parts, const std::function<void(int)>& part);

}  // namespace pv::decode
