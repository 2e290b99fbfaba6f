#pragma once
// The runtime: one of everything the platform offers, and the frame step that drives them.
//
// One frame (1000/30 ms of virtual time; frame k ends at exactly floor(k * 1000 / 30) ms), in this
// order: scene removals asked for since the last frame settle; the clock advances; posted callbacks
// run; timers fire; frame hooks run; transitions advance; sprites advance; enter-frame listeners
// run; audio channels update; the scene manager advances slides and performs deferred removals.
// The window renders after each frame; headless, frames run only when a script line asks.
//
// While the app is away (in the background: minimised, or between the script lines `suspend` and
// `resume`) no frame steps: game time stands still, so no timer, transition, sprite, patience or
// arrival moves, and the audio is held. Only the system's own work goes on: lifecycle events posted
// with postSystem are delivered and the hooks added with runsWhileAway run, on the wall clock.
// Back again, frames go on from where they stood, with no catch-up for the time away.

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
  // One frame step (see above). While away: only what is posted with postSystem and the hooks that
  // run while away; no frame is counted and game time does not move.
  void frame();
  // Steps frames until the clock has advanced by at least ms; while away, passAway(ms) instead.
  void advance(std::int64_t ms);

  // The app goes away (true) or comes back (false). Going away cancels the touches under way (the
  // system takes them back) and holds the audio. Must not be called from inside a touch handler.
  void setAway(bool away);
  bool away() const { return away_; }
  // While away: ms of wall-clock time pass in the background (system posts delivered first, then
  // the wall clock moves on and the hooks that run while away run once). A no-op while not away.
  void passAway(std::int64_t ms);

  using FrameListener = std::function<void(std::int64_t nowMs)>;
  int addEnterFrame(FrameListener fn);
  int addEnterFrame(FrameListener fn, OwnerId owner);
  void removeEnterFrame(int id);

  // Runs fn at the start of the next frame, never inside the caller. Dropped if its owner is
  // cancelled first.
  void post(std::function<void()> fn);
  void post(std::function<void()> fn, OwnerId owner);
  // The system's own posts (lifecycle events): run at the start of the next frame before every
  // other post, and delivered while the app is away too. Never cancelled.
  void postSystem(std::function<void()> fn);
  // Runs the system posts made so far, outside a frame (the window, back from away, before its
  // first frame is due). Not from inside a handler.
  void runSystemPosts();

  // Cancels every timer, transition, enter-frame listener and post of the owner.
  void cancelOwner(OwnerId owner);

  // Hooks for other platform modules (physics, particles, services) run each frame after timers;
  // one that runsWhileAway also runs while the app is away (see passAway), given the game time.
  void addFrameHook(std::function<void(std::int64_t nowMs)> hook, bool runsWhileAway = false);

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
  struct Hook { std::function<void(std::int64_t)> fn; bool whileAway; };
  std::vector<Hook> hooks_;
  std::vector<std::function<void()>> systemPosts_;
  bool away_ = false;
  void runAwayHooks();
};

// The program's one runtime (created by the app before anything else).
Runtime& rt();
// For tests: makes a fresh runtime (the old one is destroyed, scenes removed).
void resetRuntime();
// Destroys the runtime at program exit (scenes removed, audio closed). rt() makes a new one after.
void shutdownRuntime();

}  // namespace pv
