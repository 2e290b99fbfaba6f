#pragma once
// The window's loop: real time drives the runtime's frames at 30 fps, and each turn that stepped a
// frame draws and presents it. While the app is away (the window minimised or hidden) nothing is
// stepped or drawn: the loop waits for the window's events and lets the wall clock run on
// (Runtime::passAway), so an away window costs next to no processor time. Back again, frames go on
// from where they stood: the time away is never caught up.

#include <cstdint>
#include <functional>
#include <memory>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace pv {

class Renderer;
enum class TouchPhase;

class WindowLoop {
 public:
  // Real time in ms, any origin (SDL_GetTicks64 by default; tests give their own).
  using Ticks = std::function<std::uint64_t()>;
  // The window and its renderer must outlive the loop; the loop draws with a Renderer of its own.
  WindowLoop(SDL_Window* window, SDL_Renderer* renderer, Ticks ticks = {});
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Draws the first frame at once, then turns until the window is closed.
  void run();
  // One turn: while away, first waits up to awayWaitMs for an event; then handles every queued
  // event and steps and draws the frames that are due. False once the window was closed.
  bool turn(int awayWaitMs = kAwayWaitMs);
  // Draws the stage as it stands and presents it.
  void draw();
  // Frames drawn and presented so far.
  std::int64_t framesDrawn() const { return drawn_; }

  // How long an away window sleeps at most between two looks at the wall clock (a notification
  // may fall due meanwhile).
  static constexpr int kAwayWaitMs = 1000;

 private:
  void handle(const SDL_Event& ev);
  void deliverMouse(TouchPhase phase, int wx, int wy);
  void resize();
  // Counts the real time since the last look as time away (while away).
  void accountAway(std::uint64_t now);

  SDL_Window* window_;
  SDL_Renderer* sdl_;
  Ticks ticks_;
  std::unique_ptr<Renderer> renderer_;
  bool running_ = true, pressed_ = false, redraw_ = false;
  bool wasAway_ = false;
  std::uint64_t awaySince_ = 0, startTicks_ = 0;
  std::int64_t baseFrames_ = 0, drawn_ = 0;
};

}  // namespace pv
