// The window's loop: events, frames on real time, drawing; asleep while the app is away.
#include "platform/window_loop.h"

#include <SDL.h>

#include <algorithm>

#include "platform/app.h"
#include "platform/renderer.h"
#include "platform/runtime.h"

namespace pv {

namespace {
// Real time drives whole frames of 1000/30 ms; a stall (a dragged window) is not caught up beyond
// this many frames.
constexpr std::int64_t kMaxCatchUp = 5;
}  // namespace

WindowLoop::WindowLoop(SDL_Window* window, SDL_Renderer* renderer, Ticks ticks)
    : window_(window), sdl_(renderer), ticks_(std::move(ticks)), renderer_(std::make_unique<Renderer>(renderer)) {
  if (!ticks_) ticks_ = [] { return static_cast<std::uint64_t>(SDL_GetTicks64()); };
  startTicks_ = ticks_();
  baseFrames_ = rt().frameCount();
}

WindowLoop::~WindowLoop() = default;

void WindowLoop::run() {
  resize();
  // The first frame shows at once, before the first step of the clock.
  draw();
  startTicks_ = ticks_();
  baseFrames_ = rt().frameCount();
  while (turn()) {
  }
}

void WindowLoop::draw() {
  renderer_->drawStage(rt().stage);
  SDL_RenderPresent(sdl_);
  ++drawn_;
}

void WindowLoop::resize() {
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(sdl_, &pw, &ph);
  const auto& screen = rt().stage.screen;
  if (!screen || pw != screen->pixelWidth || ph != screen->pixelHeight) setScreenSize(pw, ph);
}

void WindowLoop::deliverMouse(TouchPhase phase, int wx, int wy) {
  // An app in the background gets no touches (the ones under way were cancelled as it went).
  if (rt().away()) return;
  // Window points to renderer pixels (they differ on high-density screens), then to content units.
  int ww = 1, wh = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdl_, &pw, &ph);
  float px = static_cast<float>(wx) * pw / std::max(ww, 1);
  float py = static_cast<float>(wy) * ph / std::max(wh, 1);
  const ScreenMetrics& m = rt().stage.metrics;
  float cx = m.screenOriginX + px / m.contentScale;
  float cy = m.screenOriginY + py / m.contentScale;
  rt().stage.touch(phase, cx, cy, 0);
  rt().scenes.flushDeferred();
}

void WindowLoop::handle(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      // Minimising and restoring reach the lifecycle through its own watch on the event queue.
      if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resize();
      if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) redraw_ = true;
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pressed_) {
        pressed_ = false;
        int mx, my;
        SDL_GetMouseState(&mx, &my);
        deliverMouse(TouchPhase::Cancelled, mx, my);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (ev.button.button == SDL_BUTTON_LEFT && !pressed_ && !rt().away()) {
        pressed_ = true;
        deliverMouse(TouchPhase::Began, ev.button.x, ev.button.y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (pressed_) deliverMouse(TouchPhase::Moved, ev.motion.x, ev.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (ev.button.button == SDL_BUTTON_LEFT && pressed_) {
        pressed_ = false;
        deliverMouse(TouchPhase::Ended, ev.button.x, ev.button.y);
      }
      break;
    default:
      break;
  }
}

void WindowLoop::accountAway(std::uint64_t now) {
  if (now > awaySince_) rt().passAway(static_cast<std::int64_t>(now - awaySince_));
  awaySince_ = now;
}

bool WindowLoop::turn(int awayWaitMs) {
  SDL_Event ev;
  auto noteAway = [this] {
    if (wasAway_ || !rt().away()) return;
    wasAway_ = true;
    awaySince_ = ticks_();
    // The system took the touch back as the app went away.
    pressed_ = false;
  };
  noteAway();
  if (wasAway_ && rt().away()) {
    // The suspend listeners run before the sleep; then nothing is drawn until the return.
    rt().frame();
    if (SDL_WaitEventTimeout(&ev, awayWaitMs)) handle(ev);
  }
  while (running_ && SDL_PollEvent(&ev)) {
    handle(ev);
    noteAway();
  }
  if (!running_) return false;
  const std::uint64_t now = ticks_();
  if (rt().away()) {
    accountAway(now);
    return true;
  }
  if (wasAway_) {
    // Back: the rest of the time away moves the wall clock (the resume listeners see the new date),
    // and frames go on from here, with nothing caught up.
    if (now > awaySince_) rt().clock.passAway(static_cast<std::int64_t>(now - awaySince_));
    rt().runSystemPosts();
    wasAway_ = false;
    startTicks_ = now;
    baseFrames_ = rt().frameCount();
    redraw_ = true;
  }
  std::int64_t due = baseFrames_ + static_cast<std::int64_t>((now - startTicks_) * Runtime::kFps / 1000);
  if (due - rt().frameCount() > kMaxCatchUp) {
    // Too far behind: drop the backlog and carry on from here.
    baseFrames_ = rt().frameCount();
    startTicks_ = now;
    due = baseFrames_ + 1;
  }
  bool stepped = false;
  while (rt().frameCount() < due && !rt().away()) {
    rt().frame();
    stepped = true;
  }
  if (stepped || redraw_) {
    draw();
    redraw_ = false;
  } else {
    SDL_Delay(2);
  }
  return true;
}

}  // namespace pv
