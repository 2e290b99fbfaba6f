#pragma once
// The 2D display list, in content coordinates: 480 x 320 landscape, y down.
//
// Ownership: a group holds its children (shared). Game code may keep Refs to objects it needs later;
// removeSelf() detaches the object and its subtree, marks them removed, drops their touch and sprite
// listeners and cancels every timer, transition and enter-frame listener they own. A removed object
// is never drawn or touched again and nothing calls into it; its memory lives while a Ref remains.

#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace pv {

class Group;
class Renderer;
struct TouchEvent;

// A drawing transform: content = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Affine operator*(const Affine& rhs) const;  // this after rhs
  void apply(float x, float y, float& ox, float& oy) const;
  Affine inverse() const;
};

enum class ObjectKind { Group, Image, Rect, Text, Sprite, Custom };

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  explicit DisplayObject(ObjectKind kind);
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  ObjectKind kind() const { return kind_; }

  // Position of the anchor point in the parent's coordinates.
  float x = 0, y = 0;
  // Scale; -1 mirrors.
  float xScale = 1, yScale = 1;
  // Degrees, clockwise on screen.
  float rotation = 0;
  float alpha = 1;
  bool isVisible = true;
  // Takes touches even while invisible (isVisible false or alpha 0).
  bool isHitTestable = false;
  // Fraction of width/height at which (x, y) lies. Groups ignore anchors (their origin is (x, y)).
  float anchorX = 0.5f, anchorY = 0.5f;
  // Unscaled size in local units. Images, rects, sprites and texts have one; a group reports its
  // children's extent through localBounds().
  float width = 0, height = 0;
  // Free-form name for diagnostics and tests.
  std::string name;

  Group* parent() const { return parent_; }
  bool removed() const { return removed_; }
  // Detaches from the parent and silences everything this object (and its subtree) owns.
  // Safe to call from inside this object's own touch handler; a no-op when already removed.
  void removeSelf();
  // Moves to the top / bottom of the parent's draw order.
  void toFront();
  void toBack();

  void setFillColor(const Color& c) { fill = c; }
  void setFillColor(float r, float g, float b, float a = 1) { fill = {r, g, b, a}; }
  void setStrokeColor(const Color& c) { stroke = c; }
  Color fill{1, 1, 1, 1};
  Color stroke{0, 0, 0, 0};
  float strokeWidth = 0;

  // Bounds in this object's local space, before its own transform (anchor applied).
  virtual Bounds localBounds() const;
  // Bounds on the content area, every parent's position, scale and rotation applied (as an
  // axis-aligned box). Exists while the object or a parent is hidden.
  Bounds contentBounds() const;
  // Local-to-parent transform of this object, and local-to-content through all parents.
  Affine localTransform() const;
  Affine contentTransform() const;
  void localToContent(float lx, float ly, float& cx, float& cy) const;
  void contentToLocal(float cx, float cy, float& lx, float& ly) const;

  // True when this object and every parent are visible (isVisible and alpha > 0) and attached to the stage.
  bool isEffectivelyVisible() const;
  // True when attached (through its parents) to the stage's root.
  bool onStage() const;

  // Touch handler: returns true when it takes the touch. Several handlers run newest first until one
  // takes it. A touch not taken goes on to the object beneath.
  using TouchHandler = std::function<bool(TouchEvent&)>;
  void addTouchListener(TouchHandler handler);
  // Tap: press and release on this object without a move beyond a few units.
  void addTapListener(TouchHandler handler);
  void clearTouchListeners();
  bool hasTouchListeners() const { return !touchHandlers_.empty() || !tapHandlers_.empty(); }

  // Owner id of this object: timers and transitions registered under it die with it.
  OwnerId ownerId() const { return owner_; }
  // The owner whose scope handlers of this object run in: the nearest scope set on it or a parent
  // (scene views carry their scene's), else kProgramOwner.
  OwnerId scopeOwner() const;
  void setScopeOwner(OwnerId id) { scope_ = id; }

  // Drawing; the renderer calls this with the object's content transform and accumulated alpha.
  virtual void draw(Renderer& r, const Affine& toContent, float alpha) const;

  // Internal: touch dispatch and removal plumbing.
  bool dispatchTouch(TouchEvent& e);
  virtual void markRemoved();

 protected:
  friend class Group;
  Group* parent_ = nullptr;

 private:
  ObjectKind kind_;
  bool removed_ = false;
  OwnerId owner_;
  OwnerId scope_ = 0;
  std::vector<TouchHandler> touchHandlers_;
  std::vector<TouchHandler> tapHandlers_;
  struct TapState {
    int id = -1;
    float x0 = 0, y0 = 0;
    bool moved = false;
  } tap_;
};

class Group : public DisplayObject {
 public:
  Group();
  // Appends (drawn on top). An object already in a group leaves it first, keeping its local x/y.
  void insert(const Ref<DisplayObject>& obj);
  // Inserts at index (0 is the bottom); index beyond the end appends.
  void insert(int index, const Ref<DisplayObject>& obj);
  // Moves obj into this group keeping its place on the content area (position, scale, rotation
  // converted into this group's space).
  void insertKeepingPlace(const Ref<DisplayObject>& obj);
  // Detaches obj without removing it (it can be inserted elsewhere).
  void detach(DisplayObject* obj);
  int numChildren() const { return static_cast<int>(children_.size()); }
  const Ref<DisplayObject>& child(int i) const { return children_.at(static_cast<size_t>(i)); }
  const std::vector<Ref<DisplayObject>>& children() const { return children_; }
  int indexOf(const DisplayObject* obj) const;
  // Removes (removeSelf) every child.
  void removeAll();

  Bounds localBounds() const override;
  void draw(Renderer& r, const Affine& toContent, float alpha) const override;
  void markRemoved() override;

 private:
  friend class DisplayObject;
  std::vector<Ref<DisplayObject>> children_;
};

// A picture from a file of the resources (e.g. "art/icon_coin.png"), drawn at width x height.
// A missing file draws a visible placeholder and writes one console line.
class Image : public DisplayObject {
 public:
  Image(std::string file, float w, float h);
  const std::string& file() const { return file_; }
  // Shows another file in the same size.
  void setFile(std::string file) { file_ = std::move(file); }
  void draw(Renderer& r, const Affine& toContent, float alpha) const override;

 private:
  std::string file_;
};

// A filled (optionally rounded) rectangle.
class RectShape : public DisplayObject {
 public:
  RectShape(float w, float h, float cornerRadius);
  float cornerRadius = 0;
  void draw(Renderer& r, const Affine& toContent, float alpha) const override;
};

enum class TextAlign { Left, Center, Right };

// A line (or, with a wrap width, a block) of text in a named font of the resources.
class Text : public DisplayObject {
 public:
  Text(std::string text, std::string font, float fontSize);
  // Changing the text re-measures width and height.
  void setText(std::string text);
  const std::string& text() const { return text_; }
  const std::string& font() const { return font_; }
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  // Wrap width in content units (0: one line, broken only at "\n"); alignment of lines inside the
  // box. Set it through setWrapWidth so the box is measured at once (a plain assignment is picked
  // up when the text is next drawn).
  float wrapWidth = 0;
  void setWrapWidth(float w);
  TextAlign align = TextAlign::Center;
  // The lines as laid out by the last measure, and the distance between their tops (content units).
  const std::vector<std::string>& lines() const { return lines_; }
  float lineHeight() const { return lineHeight_; }
  // Embossed look: a light highlight below and a dark shadow above the letters.
  bool embossed = false;
  void draw(Renderer& r, const Affine& toContent, float alpha) const override;

 private:
  void measure();
  std::string text_, font_;
  float fontSize_;
  std::vector<std::string> lines_;
  float lineHeight_ = 0;
  float measuredWrap_ = 0;
};

// Stage metrics for letterbox scaling of the 480 x 320 content area onto a screen.
struct ScreenMetrics {
  float contentWidth = 480, contentHeight = 320;
  // Pixels per content unit.
  float contentScale = 2;
  // Content coordinates of the visible screen's top-left corner: <= 0, since on a screen of other
  // proportions the visible area exceeds the content area on one axis.
  float screenOriginX = 0, screenOriginY = 0;
  // Visible size in content units (content size less twice the origin).
  float visibleWidth = 480, visibleHeight = 320;
  int pixelWidth = 960, pixelHeight = 640;
  // The part of the visible screen that the layout covers, in content coordinates; the rest is
  // drawn black. The whole visible screen, except for a screen kept at an older layout (fitted).
  Bounds shown{0, 0, 480, 320};
  // Letterbox: fits the content area evenly into a pixel size, centred on both axes.
  static ScreenMetrics letterbox(int pixelWidth, int pixelHeight);
  // A screen laid out for `layout` shown on a screen of another pixel size: the visible area of
  // `layout` fitted evenly into it, centred, with black bars where the proportions differ.
  static ScreenMetrics fitted(const ScreenMetrics& layout, int pixelWidth, int pixelHeight);
  // True when both show the same content rectangle (at any pixel size).
  bool sameLayout(const ScreenMetrics& o) const;
};

// Factories. Each returns an object not yet in a group unless a parent is given.
Ref<Group> newGroup(Group* parent = nullptr);
// Image at an explicit size.
Ref<Image> newImage(const std::string& file, float w, float h, Group* parent = nullptr);
// Image at the natural size of its 1x file, in content units (the "_2x" file is drawn instead at
// content scale >= 2). Centred anchor, at (0, 0).
Ref<Image> newImageNatural(const std::string& file, Group* parent = nullptr);
// Rectangle of w x h with a centred anchor, positioned at its centre (cx, cy).
Ref<RectShape> newRect(float cx, float cy, float w, float h, Group* parent = nullptr);
Ref<RectShape> newRoundedRect(float cx, float cy, float w, float h, float radius, Group* parent = nullptr);
Ref<Text> newText(const std::string& text, float x, float y, const std::string& font, float size,
                  Group* parent = nullptr);
Ref<Text> newEmbossedText(const std::string& text, float x, float y, const std::string& font, float size,
                          Group* parent = nullptr);

// Natural size of an image file (1x, content units); false when the file is missing or unreadable.
// Results are cached per file; a missing file writes one console line and reports the placeholder
// size kPlaceholderSize x kPlaceholderSize.
bool imageNaturalSize(const std::string& file, int& w, int& h);
constexpr int kPlaceholderSize = 32;

// Writes "Missing image: <file>" the first time a file is found missing (shared by loading and
// drawing, so each file is reported once per run).
void noteMissingImage(const std::string& file);

// The "_2x" variant of a file name: "art/a.png" -> "art/a_2x.png".
std::string variant2x(const std::string& file);

}  // namespace pv
