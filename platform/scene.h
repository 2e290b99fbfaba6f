#pragma once
// Scene manager: one current full scene, and modal overlays above it, one at a time.
//
// - gotoScene creates the scene the first time it is entered after it was last removed, then runs
//   show(Will), the slide, show(Did). The scene left runs hide(Will), slide, hide(Did) and stays loaded.
//   A scene is laid out for the stage's screen at its creation; one entered again after the screen
//   changed shape is laid out again (relayout) or keeps its layout.
//   Entering a full scene while an overlay shows discards the overlay (hide Will/Did, destroy).
// - showOverlay creates the overlay anew at every showing, from its params; an overlay that shows
//   is first hidden and discarded: its hide(Will) runs before the new one's show(Will).
// - hideOverlay runs hide(Will), the slide, hide(Did), then destroys it.
// - removeScene discards a loaded scene (also the current one while an overlay shows above it):
//   destroy() runs, its view is removed, every timer, transition and listener it owns is cancelled.
//   Removal is deferred to the end of the current event, so a handler may remove its own scene.
// Handlers run with the scene as the current owner (OwnerScope), so timers they start belong to it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace pv {

enum class Effect { None, SlideLeft, SlideRight, Fade };
enum class Phase { Will, Did };

// Parameters handed to a scene or overlay: numbers and texts by key.
struct Params {
  std::map<std::string, double> num;
  std::map<std::string, std::string> str;
  double get(const std::string& key, double fallback = 0) const;
  std::string getStr(const std::string& key, const std::string& fallback = "") const;
  bool has(const std::string& key) const { return num.count(key) || str.count(key); }
};

struct SceneOptions {
  Effect effect = Effect::None;
  int time = 0;
  Params params;
  bool isModal = true;
};

class SceneManager;

class Scene {
 public:
  Scene();
  virtual ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Group& view() { return *view_; }
  const Ref<Group>& viewRef() const { return view_; }
  OwnerId owner() const { return owner_; }
  const Params& params() const { return params_; }
  // For overlays: the full scene below while shown.
  Scene* parentScene() const { return parent_; }

  // Builds every object of the screen into view() from params.
  virtual void create(const Params& params) { (void)params; }
  // parent is the full scene below (overlays) or nullptr.
  virtual void show(Phase phase, Scene* parent) { (void)phase; (void)parent; }
  virtual void hide(Phase phase, Scene* parent) { (void)phase; (void)parent; }
  virtual void destroy() {}
  // The screen changed shape while this full scene is current (or it is entered again after a
  // change): lays the screen out again for the stage's new metrics and returns true; false keeps the
  // layout it was built with, fitted into the screen with black bars until it is built anew.
  virtual bool relayout() { return false; }
  // The stage metrics this scene is laid out for.
  const ScreenMetrics& layout() const { return layout_; }

 private:
  friend class SceneManager;
  ScreenMetrics layout_;
  std::string name_;
  Ref<Group> view_;
  OwnerId owner_;
  Params params_;
  Scene* parent_ = nullptr;
};

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;
  explicit SceneManager(class Stage& stage);
  ~SceneManager();

  void registerScene(const std::string& name, Factory f);
  bool isRegistered(const std::string& name) const;

  // Unknown names write a console line and do nothing.
  void gotoScene(const std::string& name, const SceneOptions& opts = {});
  void showOverlay(const std::string& name, const SceneOptions& opts = {});
  void hideOverlay(Effect effect = Effect::None, int timeMs = 0);
  void removeScene(const std::string& name);
  // Removes every scene and overlay (program exit).
  void removeAll();

  // A loaded scene (full or the showing overlay) by name, or nullptr.
  Scene* getScene(const std::string& name) const;
  Scene* currentScene() const;
  Scene* overlay() const;
  // "current": the current full scene's name; "overlay": the overlay's; "previous": the full scene before.
  std::string getSceneName(const std::string& which = "current") const;
  // True while a slide is running.
  bool inTransition() const;
  // The stage's screen changed (a window resize): the current full scene lays itself out again or
  // keeps its layout, fitted into the new screen. A scene built from now on lays out on the new screen.
  void screenChanged();

  // Advances slides and performs deferred removals; called by the runtime once per frame and after
  // every event.
  void update(std::int64_t nowMs);
  void flushDeferred();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pv
