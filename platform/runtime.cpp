// The runtime and its frame step.
#include "platform/runtime.h"

#include <algorithm>

#include "platform/script.h"
#include "platform/sprite.h"

namespace pv {

Runtime::Runtime() = default;

Runtime::~Runtime() {
  // Scenes first, while every subsystem their destroy() handlers may touch still exists; rt()
  // still answers with this runtime during its own destruction.
  scenes.removeAll();
  stage.root().removeAll();
  timers.cancelAll();
  transitions.cancelAll();
  enterFrame_.clear();
  posts_.clear();
  systemPosts_.clear();
  audio.close();
  releaseScreenshots();
}

std::string Runtime::resourcePath(const std::string& file) const {
  if (resourceDir.empty()) return file;
  return resourceDir + "/" + file;
}

void Runtime::runSystemPosts() {
  // Posts made while these run wait for the next round.
  std::vector<std::function<void()>> batch;
  batch.swap(systemPosts_);
  for (auto& fn : batch) {
    OwnerScope scope(kProgramOwner);
    fn();
  }
}

void Runtime::runAwayHooks() {
  for (std::size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].whileAway) {
      auto hook = hooks_[i].fn;
      hook(clock.nowMs());
    }
}

void Runtime::frame() {
  // Removals asked for since the last frame (outside any frame: a test, the start function) settle
  // before anything of the removed scenes could run again.
  scenes.flushDeferred();
  runSystemPosts();
  if (away_) {
    runAwayHooks();
    scenes.flushDeferred();
    return;
  }
  ++frames_;
  // Frame k ends at floor(k * 1000 / 30) ms, so thirty frames are exactly one second.
  std::int64_t target = frameBase_ + frames_ * 1000 / kFps;
  std::int64_t before = clock.nowMs();
  if (target > before) clock.advance(target - before);
  const std::int64_t now = clock.nowMs();
  const std::int64_t dt = now - before;
  timers.setNow(now);
  transitions.setNow(now);

  {
    std::vector<Post> batch;
    batch.swap(posts_);
    runningPosts_ = &batch;
    for (std::size_t i = 0; i < batch.size(); ++i) {
      if (batch[i].dead) continue;
      std::function<void()> fn = std::move(batch[i].fn);
      batch[i].dead = true;
      OwnerScope scope(batch[i].owner);
      fn();
    }
    runningPosts_ = nullptr;
  }

  timers.update(now);
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    auto hook = hooks_[i].fn;
    hook(now);
  }
  transitions.update(now);
  advanceSprites(dt);

  std::vector<int> ids;
  ids.reserve(enterFrame_.size());
  for (auto& [id, l] : enterFrame_) ids.push_back(id);
  for (int id : ids) {
    auto it = enterFrame_.find(id);
    if (it == enterFrame_.end()) continue;  // removed by an earlier listener
    FrameListener fn = it->second.fn;
    OwnerScope scope(it->second.owner);
    fn(now);
  }

  audio.update(now);
  scenes.update(now);
}

void Runtime::advance(std::int64_t ms) {
  if (away_) {
    passAway(ms);
    return;
  }
  const std::int64_t target = clock.nowMs() + ms;
  // A frame that sends the app away ends the stepping: the rest of the time passes away.
  while (clock.nowMs() < target && !away_) frame();
  if (away_ && clock.nowMs() < target) passAway(target - clock.nowMs());
}

void Runtime::setAway(bool away) {
  if (away == away_) return;
  if (away) {
    stage.cancelTouches();
    scenes.flushDeferred();
  }
  away_ = away;
  audio.setAway(away);
}

void Runtime::passAway(std::int64_t ms) {
  if (!away_) return;
  scenes.flushDeferred();
  runSystemPosts();
  clock.passAway(ms);
  runAwayHooks();
}

int Runtime::addEnterFrame(FrameListener fn) { return addEnterFrame(std::move(fn), currentOwner()); }

int Runtime::addEnterFrame(FrameListener fn, OwnerId owner) {
  int id = nextListener_++;
  enterFrame_.emplace(id, Listener{owner, std::move(fn)});
  return id;
}

void Runtime::removeEnterFrame(int id) { enterFrame_.erase(id); }

void Runtime::post(std::function<void()> fn) { post(std::move(fn), currentOwner()); }

void Runtime::post(std::function<void()> fn, OwnerId owner) { posts_.push_back(Post{owner, std::move(fn)}); }

void Runtime::cancelOwner(OwnerId owner) {
  if (owner == kProgramOwner) return;
  timers.cancelOwner(owner);
  transitions.cancelOwner(owner);
  std::erase_if(enterFrame_, [owner](const auto& kv) { return kv.second.owner == owner; });
  std::erase_if(posts_, [owner](const Post& p) { return p.owner == owner; });
  if (runningPosts_)
    for (Post& p : *runningPosts_)
      if (p.owner == owner) p.dead = true;
}

void Runtime::postSystem(std::function<void()> fn) { systemPosts_.push_back(std::move(fn)); }

void Runtime::addFrameHook(std::function<void(std::int64_t nowMs)> hook, bool runsWhileAway) {
  hooks_.push_back(Hook{std::move(hook), runsWhileAway});
}

namespace {
// A raw pointer on purpose: while the runtime is being destroyed, rt() must still return it (object
// removal calls back into it), which a unique_ptr being reset would not allow.
Runtime* gRuntime = nullptr;
}  // namespace

Runtime& rt() {
  if (!gRuntime) gRuntime = new Runtime();
  return *gRuntime;
}

void resetRuntime() {
  shutdownRuntime();
  gRuntime = new Runtime();
}

void shutdownRuntime() {
  if (!gRuntime) return;
  delete gRuntime;
  gRuntime = nullptr;
}

}  // namespace pv
