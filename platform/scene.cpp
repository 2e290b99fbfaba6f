// Scene manager: full scenes, one modal overlay at a time, slides run by the manager itself.
#include "platform/scene.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/timer.h"
#include "platform/touch.h"

namespace pv {

double Params::get(const std::string& key, double fallback) const {
  auto it = num.find(key);
  return it == num.end() ? fallback : it->second;
}

std::string Params::getStr(const std::string& key, const std::string& fallback) const {
  auto it = str.find(key);
  return it == str.end() ? fallback : it->second;
}

Scene::Scene() : view_(newGroup()), owner_(newOwnerId()) { view_->setScopeOwner(owner_); }

Scene::~Scene() = default;

namespace {
enum class SlideKind { Goto, ShowOverlay, HideOverlay };
}  // namespace

struct SceneManager::Impl {
  explicit Impl(Stage& s) : stage(s) {}
  Stage& stage;
  std::map<std::string, Factory> factories;
  // Loaded full scenes by name.
  std::map<std::string, std::unique_ptr<Scene>> loaded;
  std::string current, previous;
  std::unique_ptr<Scene> overlay;
  // Scenes waiting for removal at the next safe point, by name.
  std::vector<std::string> pendingRemoval;
  // Scenes already discarded (destroy ran, view removed) whose objects are freed at the safe point,
  // because a handler of theirs may still be on the call stack.
  std::vector<std::unique_ptr<Scene>> graveyard;

  struct Slide {
    bool active = false;
    SlideKind kind = SlideKind::Goto;
    Effect effect = Effect::None;
    std::int64_t start = 0, duration = 0;
    Scene* in = nullptr;   // the scene coming in (null for hideOverlay)
    Scene* out = nullptr;  // the scene going out (null when none)
  } slide;
  std::int64_t now = 0;

  Scene* full(const std::string& name) const {
    auto it = loaded.find(name);
    return it == loaded.end() ? nullptr : it->second.get();
  }
  bool isPending(const std::string& name) const {
    return std::find(pendingRemoval.begin(), pendingRemoval.end(), name) != pendingRemoval.end();
  }

  static void run(Scene* s, const std::function<void()>& fn) {
    OwnerScope scope(s->owner());
    fn();
  }

  // Stage metrics for full scene s on the screen as it is now: its own layout when it still fits the
  // screen, else a new layout if it takes one, else its layout fitted into the screen.
  void applyLayout(Scene* s) {
    if (!stage.screen) return;
    const ScreenMetrics screen = *stage.screen;
    if (s->layout_.sameLayout(screen)) {
      stage.metrics = screen;
      return;
    }
    stage.metrics = screen;
    bool laidOut = false;
    run(s, [s, &laidOut] { laidOut = s->relayout(); });
    if (laidOut)
      s->layout_ = screen;
    else
      stage.metrics = ScreenMetrics::fitted(s->layout_, screen.pixelWidth, screen.pixelHeight);
  }

  // Silences a scene: destroy(), its view leaves the stage, everything it owns is cancelled. The
  // object itself waits in the graveyard.
  void discard(std::unique_ptr<Scene> s) {
    if (!s) return;
    Scene* raw = s.get();
    if (slide.in == raw) slide.in = nullptr;
    if (slide.out == raw) slide.out = nullptr;
    if (overlay && overlay->parent_ == raw) overlay->parent_ = nullptr;
    run(raw, [raw] { raw->destroy(); });
    raw->view_->removeSelf();
    rt().cancelOwner(raw->owner());
    graveyard.push_back(std::move(s));
  }

  void discardOverlay() {
    if (!overlay) return;
    stage.setModalRoot(nullptr);
    discard(std::move(overlay));
  }

  // By value: callers pass names that live in the very tables this erases from.
  void removeNow(std::string name) {
    pendingRemoval.erase(std::remove(pendingRemoval.begin(), pendingRemoval.end(), name),
                         pendingRemoval.end());
    if (overlay && overlay->name() == name) {
      discardOverlay();
      return;
    }
    auto it = loaded.find(name);
    if (it == loaded.end()) return;
    std::unique_ptr<Scene> s = std::move(it->second);
    loaded.erase(it);
    if (current == name) current.clear();
    if (previous == name) previous.clear();
    discard(std::move(s));
  }

  void place(Scene* s, float x) {
    s->view_->x = x;
    s->view_->y = 0;
    s->view_->alpha = 1;
  }

  // Positions the scenes of the running slide for fraction t (0..1).
  void applySlide(float t) {
    // The visible width, so a scene slides fully off a screen wider than the content area.
    const float w = std::max(stage.metrics.contentWidth, stage.metrics.visibleWidth);
    float k = ease(Easing::OutQuad, t);
    // Which way the screens travel: slide-left moves everything towards the left.
    float dir = slide.effect == Effect::SlideRight ? 1.0f : -1.0f;
    if (slide.effect == Effect::Fade) {
      if (slide.in) slide.in->view_->alpha = k;
      if (slide.out) slide.out->view_->alpha = 1 - k;
      return;
    }
    if (slide.kind == SlideKind::HideOverlay) {
      if (slide.out) slide.out->view_->x = dir * w * k;
      return;
    }
    if (slide.in) slide.in->view_->x = -dir * w * (1 - k);
    // An overlay slides in over its parent, which stays where it is.
    if (slide.out && slide.kind == SlideKind::Goto) slide.out->view_->x = dir * w * k;
  }

  void startSlide(SlideKind kind, Effect effect, int timeMs, Scene* in, Scene* out) {
    now = std::max(now, rt().clock.nowMs());
    slide = Slide{true, kind, effect, now, std::max(0, timeMs), in, out};
    if (effect == Effect::None || timeMs <= 0) {
      finishSlide();
      return;
    }
    applySlide(0);
  }

  // Ends the running slide: the Did handlers run, in the order hide then show.
  void finishSlide() {
    if (!slide.active) return;
    Slide s = slide;
    slide.active = false;
    if (s.kind == SlideKind::Goto) {
      if (s.in) place(s.in, 0);
      if (s.out) {
        place(s.out, 0);
        s.out->view_->isVisible = false;
        Scene* out = s.out;
        run(out, [out] { out->hide(Phase::Did, nullptr); });
      }
      if (s.in && s.in == full(current)) {
        Scene* in = s.in;
        run(in, [in] { in->show(Phase::Did, nullptr); });
      }
    } else if (s.kind == SlideKind::ShowOverlay) {
      if (s.in && s.in == overlay.get()) {
        place(s.in, 0);
        Scene* in = s.in;
        run(in, [in] { in->show(Phase::Did, in->parent_); });
      }
    } else {
      if (s.out && s.out == overlay.get()) {
        Scene* out = s.out;
        run(out, [out] { out->hide(Phase::Did, out->parent_); });
        // The Did handler may itself have shown another overlay; only discard the one that hid.
        if (overlay.get() == out) discardOverlay();
      }
    }
  }

  std::unique_ptr<Scene> make(const std::string& name, const SceneOptions& opts) {
    auto it = factories.find(name);
    std::unique_ptr<Scene> s = it->second();
    if (!s) return nullptr;
    s->name_ = name;
    s->params_ = opts.params;
    s->view_->name = name;
    return s;
  }
};

SceneManager::SceneManager(Stage& stage) : impl_(std::make_unique<Impl>(stage)) {}

SceneManager::~SceneManager() {
  // Scenes still loaded here are freed without their handlers: the runtime around them is going
  // away. Runtime's destructor calls removeAll() first, so normally nothing is left.
  impl_->overlay.reset();
  impl_->loaded.clear();
  impl_->graveyard.clear();
}

void SceneManager::registerScene(const std::string& name, Factory f) { impl_->factories[name] = std::move(f); }

bool SceneManager::isRegistered(const std::string& name) const { return impl_->factories.count(name) > 0; }

void SceneManager::gotoScene(const std::string& name, const SceneOptions& opts) {
  Impl& m = *impl_;
  if (!m.factories.count(name)) {
    print("Unknown scene: " + name);
    return;
  }
  m.finishSlide();
  // A removal asked for earlier in this event applies before the scene is entered again, so the
  // scene is built anew.
  if (m.isPending(name)) m.removeNow(name);
  if (m.overlay) {
    Scene* ov = m.overlay.get();
    Impl::run(ov, [ov] { ov->hide(Phase::Will, ov->parent_); });
    if (m.overlay.get() == ov) {
      Impl::run(ov, [ov] { ov->hide(Phase::Did, ov->parent_); });
      if (m.overlay.get() == ov) m.discardOverlay();
    }
  }
  Scene* out = m.full(m.current);
  if (out && out->name() == name) {
    // Entering the scene that is current: it shows again in place.
    out = nullptr;
  }
  Scene* in = m.full(name);
  if (!in) {
    std::unique_ptr<Scene> s = m.make(name, opts);
    if (!s) return;
    in = s.get();
    m.loaded[name] = std::move(s);
    m.stage.sceneLayer().insert(in->viewRef());
    // A new scene lays out on the screen as it is now.
    if (m.stage.screen) m.stage.metrics = *m.stage.screen;
    in->layout_ = m.stage.metrics;
    Impl::run(in, [in, &opts] { in->create(opts.params); });
    if (m.full(name) != in) return;  // removed by its own create
  } else {
    in->params_ = opts.params;
    m.applyLayout(in);
    if (m.full(name) != in) return;
  }
  if (out) m.previous = m.current;
  m.current = name;
  in->view_->isVisible = true;
  in->view_->toFront();
  if (out) Impl::run(out, [out] { out->hide(Phase::Will, nullptr); });
  Impl::run(in, [in] { in->show(Phase::Will, nullptr); });
  if (m.full(m.current) != in) return;  // a Will handler went elsewhere
  m.startSlide(SlideKind::Goto, opts.effect, opts.time, in, out);
}

void SceneManager::showOverlay(const std::string& name, const SceneOptions& opts) {
  Impl& m = *impl_;
  if (!m.factories.count(name)) {
    print("Unknown scene: " + name);
    return;
  }
  m.finishSlide();
  if (m.isPending(name)) m.removeNow(name);
  Scene* parent = m.full(m.current);
  if (m.overlay) {
    // The old overlay's hide(Will) runs before the new one's show(Will): a parent's cover hidden by
    // the old one is shown again by the new one.
    Scene* old = m.overlay.get();
    Impl::run(old, [old] { old->hide(Phase::Will, old->parent_); });
    if (m.overlay.get() == old) {
      Impl::run(old, [old] { old->hide(Phase::Did, old->parent_); });
      if (m.overlay.get() == old) m.discardOverlay();
    }
  }
  std::unique_ptr<Scene> s = m.make(name, opts);
  if (!s) return;
  Scene* in = s.get();
  in->parent_ = parent;
  m.overlay = std::move(s);
  m.stage.overlayLayer().insert(in->viewRef());
  if (opts.isModal) m.stage.setModalRoot(&in->view());
  Impl::run(in, [in, &opts] { in->create(opts.params); });
  if (m.overlay.get() != in) return;
  Impl::run(in, [in] { in->show(Phase::Will, in->parent_); });
  if (m.overlay.get() != in) return;
  m.startSlide(SlideKind::ShowOverlay, opts.effect, opts.time, in, nullptr);
}

void SceneManager::hideOverlay(Effect effect, int timeMs) {
  Impl& m = *impl_;
  if (!m.overlay) return;
  // Already leaving: a second close (a double tap) changes nothing.
  if (m.slide.active && m.slide.kind == SlideKind::HideOverlay && m.slide.out == m.overlay.get()) return;
  // Hiding while the overlay still slides in: it arrives first, then leaves.
  m.finishSlide();
  if (!m.overlay) return;
  Scene* ov = m.overlay.get();
  Impl::run(ov, [ov] { ov->hide(Phase::Will, ov->parent_); });
  if (m.overlay.get() != ov) return;
  m.startSlide(SlideKind::HideOverlay, effect, timeMs, nullptr, ov);
}

void SceneManager::screenChanged() {
  Impl& m = *impl_;
  if (Scene* s = m.full(m.current))
    m.applyLayout(s);
  else if (m.stage.screen)
    m.stage.metrics = *m.stage.screen;
}

void SceneManager::removeScene(const std::string& name) {
  Impl& m = *impl_;
  bool known = m.full(name) || (m.overlay && m.overlay->name() == name);
  if (known && !m.isPending(name)) m.pendingRemoval.push_back(name);
}

void SceneManager::removeAll() {
  Impl& m = *impl_;
  m.slide.active = false;
  m.pendingRemoval.clear();
  m.discardOverlay();
  while (!m.loaded.empty()) m.removeNow(m.loaded.begin()->first);
  m.current.clear();
  m.previous.clear();
  m.graveyard.clear();
}

Scene* SceneManager::getScene(const std::string& name) const {
  const Impl& m = *impl_;
  if (m.isPending(name)) return nullptr;
  if (m.overlay && m.overlay->name() == name) return m.overlay.get();
  return m.full(name);
}

Scene* SceneManager::currentScene() const {
  const Impl& m = *impl_;
  return m.isPending(m.current) ? nullptr : m.full(m.current);
}

Scene* SceneManager::overlay() const {
  const Impl& m = *impl_;
  if (!m.overlay || m.isPending(m.overlay->name())) return nullptr;
  return m.overlay.get();
}

std::string SceneManager::getSceneName(const std::string& which) const {
  const Impl& m = *impl_;
  if (which == "overlay") return overlay() ? m.overlay->name() : "";
  if (which == "previous") return m.previous;
  return currentScene() ? m.current : "";
}

bool SceneManager::inTransition() const { return impl_->slide.active; }

void SceneManager::update(std::int64_t nowMs) {
  Impl& m = *impl_;
  m.now = std::max(m.now, nowMs);
  if (m.slide.active) {
    std::int64_t t = m.now - m.slide.start;
    if (t >= m.slide.duration)
      m.finishSlide();
    else
      m.applySlide(static_cast<float>(t) / static_cast<float>(m.slide.duration));
  }
  flushDeferred();
}

void SceneManager::flushDeferred() {
  Impl& m = *impl_;
  // Removing one scene may run a destroy() that asks for more removals; loop until settled.
  while (!m.pendingRemoval.empty()) m.removeNow(m.pendingRemoval.front());
  m.graveyard.clear();
}

}  // namespace pv
