#pragma once
// Touch events and the stage that dispatches them.

#include <cstdint>
#include <optional>

#include "platform/display.h"

namespace pv {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  // Content coordinates of the finger now and where the touch began.
  float x = 0, y = 0, xStart = 0, yStart = 0;
  int id = 0;
  // The object whose handler is being called.
  DisplayObject* target = nullptr;
  std::int64_t timeMs = 0;
};

// The root of everything drawn. Children of root, bottom to top: scenes, overlay, chrome (alerts,
// ads, activity indicator), each a group the platform manages.
class Stage {
 public:
  Stage();
  Group& root() { return *root_; }
  Group& sceneLayer() { return *scenes_; }
  Group& overlayLayer() { return *overlay_; }
  Group& chromeLayer() { return *chrome_; }

  // The layout in force: what screens read to place things at the visible edges, what the renderer
  // draws with and what touches are mapped by. The scene manager sets it from `screen` (or from the
  // current scene's own layout, see SceneManager::screenChanged).
  ScreenMetrics metrics;
  // The letterbox of the whole screen (the window) as it is now, once the program has said so: the
  // layout of a scene built from then on. Unset (tests that set `metrics` themselves), the scene
  // manager leaves `metrics` alone.
  std::optional<ScreenMetrics> screen;

  // Touch focus: every later phase of touch `id` goes straight to obj (nullptr releases).
  void setFocus(DisplayObject* obj, int id = 0);
  DisplayObject* focus(int id = 0) const;

  // While set, touches reach only this group (and the chrome layer above it). The scene manager
  // sets it to a modal overlay's view.
  void setModalRoot(Group* g) { modalRoot_ = g; }
  // While set, touches reach only this group (an open alert); while blockAll is set, none at all.
  void setTopModal(Group* g) { topModal_ = g; }
  bool blockAll = false;

  // Delivers a touch at content coordinates: focus first, else topmost object first in draw order
  // among those with listeners whose content bounds hold the point, until a handler takes it.
  // Touchable means: on stage, and the object and each of its parents either visible (isVisible and
  // alpha > 0) or isHitTestable; so a hidden layer hides its children from touches unless the layer
  // itself is hit-testable. Handlers run with the object's scopeOwner() as the current owner.
  // A focused object that is removed gets nothing more of its touch (the rest is swallowed); focus
  // ends with the touch's Ended or Cancelled. Must not be called from inside a touch handler.
  void touch(TouchPhase phase, float x, float y, int id = 0);
  // Ends every touch under way with Cancelled at its last point, as the system does when it takes
  // the touches back (the app goes to the background). Must not be called from inside a touch handler.
  void cancelTouches();

 private:
  Ref<Group> root_, scenes_, overlay_, chrome_;
  Group* modalRoot_ = nullptr;
  Group* topModal_ = nullptr;
  struct Active { int id; float x0, y0; Ref<DisplayObject> focus; bool live; float x = 0, y = 0; };
  std::vector<Active> active_;
};

}  // namespace pv
