#pragma once
// The runtime: one of everything the platform offers, and the frame step that drives them.
//
// One frame (1000/30 ms of virtual time; frame k ends at exactly floor(k * 1000 / 30) ms), in this
// order: scene removals asked for since the last frame settle; the clock advances; posted callbacks
// run; timers fire; frame hooks run; transitions advance; sprites advance; enter-frame listeners
// run; audio channels update; the scene manager advances slides and performs deferred removals.
// The window renders after each frame; headless, frames run only when a script line asks.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/timer.h"
#include "platform/touch.h"
#include "platform/transition.h"

namespace pv {

class Runtime {
 public:
  Runtime();
  ~Runtime();

  Clock clock;
  Random random;
  Timers timers;
  Transitions transitions;
  Stage stage;
  SceneManager scenes{stage};
  Audio audio;

  // Folder of the generated resources (art/, sounds, font, particle files).
  std::string resourceDir = "resources";
  // Full path of a resource file.
  std::string resourcePath(const std::string& file) const;
  bool headless = false;

  static constexpr int kFps = 30;
  // Frames stepped so far.
  std::int64_t frameCount() const { return frames_; }
  // One frame step (see above).
  void frame();
  // Steps frames until the clock has advanced by at least ms.
  void advance(std::int64_t ms);

  using FrameListener = std::function<void(std::int64_t nowMs)>;
  int addEnterFrame(FrameListener fn);
  int addEnterFrame(FrameListener fn, OwnerId owner);
  void removeEnterFrame(int id);

  // Runs fn at the start of the next frame, never inside the caller. Dropped if its owner is
  // cancelled first.
  void post(std::function<void()> fn);
  void post(std::function<void()> fn, OwnerId owner);

  // Cancels every timer, transition, enter-frame listener and post of the owner.
  void cancelOwner(OwnerId owner);

  // Hooks for other platform modules (physics, particles, services) run each frame after timers.
  void addFrameHook(std::function<void(std::int64_t nowMs)> hook);

 private:
  std::int64_t frames_ = 0;
  std::int64_t frameBase_ = 0;
  struct Listener { OwnerId owner; FrameListener fn; };
  std::map<int, Listener> enterFrame_;
  int nextListener_ = 1;
  struct Post { OwnerId owner; std::function<void()> fn; bool dead = false; };
  std::vector<Post> posts_;
  // The posts being run this frame, so cancelOwner can still silence the ones not yet run.
  std::vector<Post>* runningPosts_ = nullptr;
  std::vector<std::function<void(std::int64_t)>> hooks_;
};

// The program's one runtime (created by the app before anything else).
Runtime& rt();
// For tests: makes a fresh runtime (the old one is destroyed, scenes removed).
void resetRuntime();
// Destroys the runtime at program exit (scenes removed, audio closed). rt() makes a new one after.
void shutdownRuntime();

}  // namespace pv
