// The display list: transforms, bounds, removal, touch dispatch, and the basic objects.
#include "platform/display.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>
#include <unordered_map>

#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/touch.h"
#include "platform/transition.h"

namespace pv {

namespace {

constexpr float kPi = 3.14159265358979f;
// A press that moves further than this is no longer a tap.
constexpr float kTapSlop = 10.0f;
// Texts are measured at this many pixels per content unit, whatever the screen, so layouts never
// depend on the display.
constexpr float kMeasureScale = 2.0f;

// All four corners are mapped, because after a turn the extremes can come from any of them: a 10
// by 4 box turned by 90 degrees comes out 4 by 10.
Bounds transformBounds(const Affine& t, const Bounds& b) {
  float xs[4], ys[4];
  t.apply(b.xMin, b.yMin, xs[0], ys[0]);
  t.apply(b.xMax, b.yMin, xs[1], ys[1]);
  t.apply(b.xMax, b.yMax, xs[2], ys[2]);
  t.apply(b.xMin, b.yMax, xs[3], ys[3]);
  Bounds r{xs[0], ys[0], xs[0], ys[0]};
  for (int i = 1; i < 4; ++i) {
    r.xMin = std::min(r.xMin, xs[i]);
    r.xMax = std::max(r.xMax, xs[i]);
    r.yMin = std::min(r.yMin, ys[i]);
    r.yMax = std::max(r.yMax, ys[i]);
  }
  return r;
}

}  // namespace

// ---- Affine ----

Affine Affine::operator*(const Affine& m) const {
  // The product applies m first and this second, so parent * child takes a point of the child into
  // the parent's space. Moving by 10 times scaling by 2 takes x = 3 to 6 and then to 16.
  Affine r;
  r.a = a * m.a + c * m.b;
  r.b = b * m.a + d * m.b;
  r.c = a * m.c + c * m.d;
  r.d = b * m.c + d * m.d;
  r.tx = a * m.tx + c * m.ty + tx;
  r.ty = b * m.tx + d * m.ty + ty;
  return r;
}

void Affine::apply(float x, float y, float& ox, float& oy) const {
  ox = a * x + c * y + tx;
  oy = b * x + d * y + ty;
}

Affine Affine::inverse() const {
  float det = a * d - b * c;
  // A zero scale collapses everything onto a point; map back onto that point rather than divide by 0.
  if (std::fabs(det) < 1e-12f) return Affine{0, 0, 0, 0, 0, 0};
  float id = 1.0f / det;
  Affine r;
  r.a = d * id;
  r.b = -b * id;
  r.c = -c * id;
  r.d = a * id;
  // Uses the coefficients already inverted, so the old origin maps back to 0. For scale 2 and tx
  // 10, a becomes 0.5 and tx -5, which takes 16 back to 3.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

// ---- DisplayObject ----

DisplayObject::DisplayObject(ObjectKind kind) : kind_(kind), owner_(newOwnerId()) {}

DisplayObject::~DisplayObject() = default;

// Removal is final: insert refuses a removed object. To move an object to another group, insert it
// there instead.
void DisplayObject::removeSelf() {
  if (removed_) return;
  // Keep this object alive until the end of the call even when the parent held the last reference.
  auto self = weak_from_this().lock();
  if (parent_) parent_->detach(this);
  markRemoved();
}

void DisplayObject::markRemoved() {
  if (removed_) return;
  // Set before the clean-up, so a call that comes back here meanwhile returns at once.
  removed_ = true;
  // Dropping the handlers also breaks reference cycles through captured Refs.
  touchHandlers_.clear();
  tapHandlers_.clear();
  tap_ = TapState{};
  rt().cancelOwner(owner_);
  rt().transitions.cancelTarget(this);
}

// Children are drawn in list order, so the last lies on top. The rotation keeps the others in
// order: A of [A, B, C] to the front gives [B, C, A].
void DisplayObject::toFront() {
  if (!parent_) return;
  auto& v = parent_->children_;
  auto it = std::find_if(v.begin(), v.end(), [&](const Ref<DisplayObject>& o) { return o.get() == this; });
  if (it == v.end()) return;
  std::rotate(it, it + 1, v.end());
}

void DisplayObject::toBack() {
  if (!parent_) return;
  auto& v = parent_->children_;
  auto it = std::find_if(v.begin(), v.end(), [&](const Ref<DisplayObject>& o) { return o.get() == this; });
  if (it == v.end()) return;
  // The mirror of toFront: C of [A, B, C] to the back gives [C, A, B].
  std::rotate(v.begin(), it, it + 1);
}

// The local origin is the anchor point: a width of 100 with anchorX 0.5 runs from -50 to 50, with
// anchorX 0 from 0 to 100.
Bounds DisplayObject::localBounds() const {
  float x0 = -anchorX * width, y0 = -anchorY * height;
  return Bounds{x0, y0, x0 + width, y0 + height};
}

// Scales first, then turns, then moves to x, y. As y grows downward, 90 degrees takes (1, 0) to
// (0, 1), a clockwise turn.
Affine DisplayObject::localTransform() const {
  float rad = rotation * kPi / 180.0f;
  float cs = std::cos(rad), sn = std::sin(rad);
  // Exact quarter turns keep axis-aligned boxes exact.
  if (rotation == 0) {
    cs = 1;
    sn = 0;
  }
  Affine t;
  t.a = cs * xScale;
  t.b = sn * xScale;
  t.c = -sn * yScale;
  t.d = cs * yScale;
  t.tx = x;
  t.ty = y;
  return t;
}

Affine DisplayObject::contentTransform() const {
  Affine t = localTransform();
  // Each parent is multiplied on the left, so the outermost group is applied last. Nothing is
  // cached, so a change to any parent shows in the next call.
  for (const Group* p = parent_; p; p = p->parent_) t = p->localTransform() * t;
  return t;
}

Bounds DisplayObject::contentBounds() const { return transformBounds(contentTransform(), localBounds()); }

void DisplayObject::localToContent(float lx, float ly, float& cx, float& cy) const {
  contentTransform().apply(lx, ly, cx, cy);
}

// If some scale on the way up is 0 there is no inverse, and every point gives (0, 0).
void DisplayObject::contentToLocal(float cx, float cy, float& lx, float& ly) const {
  contentTransform().inverse().apply(cx, cy, lx, ly);
}

bool DisplayObject::onStage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o == &rt().stage.root() && !removed_;
}

bool DisplayObject::isEffectivelyVisible() const {
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (!o->isVisible || o->alpha <= 0) return false;
  }
  return onStage();
}

void DisplayObject::addTouchListener(TouchHandler handler) {
  // markRemoved has already dropped the handlers, so one added later would keep its captures alive
  // for nothing. An empty function is refused because calling it would throw.
  if (removed_ || !handler) return;
  touchHandlers_.push_back(std::move(handler));
}

void DisplayObject::addTapListener(TouchHandler handler) {
  if (removed_ || !handler) return;
  tapHandlers_.push_back(std::move(handler));
}

void DisplayObject::clearTouchListeners() {
  touchHandlers_.clear();
  tapHandlers_.clear();
  tap_ = TapState{};
}

OwnerId DisplayObject::scopeOwner() const {
  // The nearest scope wins, starting with the object itself; 0 means that none is set at this
  // level.
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (o->scope_ != 0) return o->scope_;
  }
  return kProgramOwner;
}

void DisplayObject::draw(Renderer&, const Affine&, float) const {}

// Returns whether the touch was taken. Touch handlers run first, the newest first, until one
// returns true; the tap logic then follows the same event even when a touch handler took it. With
// tap handlers present, Began counts as taken.
bool DisplayObject::dispatchTouch(TouchEvent& e) {
  if (removed_) return false;
  // A handler may remove this object (or its scene); hold it until dispatch is over and run over a
  // copy of the handlers, since removal clears the originals.
  auto self = weak_from_this().lock();
  e.target = this;
  bool taken = false;
  {
    OwnerScope scope(scopeOwner());
    std::vector<TouchHandler> handlers = touchHandlers_;
    for (auto it = handlers.rbegin(); it != handlers.rend() && !removed_; ++it) {
      if ((*it)(e)) {
        taken = true;
        break;
      }
    }
  }
  if (removed_ || tapHandlers_.empty()) return taken;

  switch (e.phase) {
    case TouchPhase::Began:
      tap_ = TapState{e.id, e.x, e.y, false};
      return true;
    case TouchPhase::Moved:
      // The limit holds for each axis alone, so a move of 9 by 9 may still be a tap. moved stays
      // set: a finger dragged 15 units away and back gives no tap.
      if (tap_.id == e.id && (std::fabs(e.x - tap_.x0) > kTapSlop || std::fabs(e.y - tap_.y0) > kTapSlop))
        tap_.moved = true;
      return taken || tap_.id == e.id;
    case TouchPhase::Ended: {
      // The distance is measured again, since the release can be further away than the last move
      // reported.
      bool isTap = tap_.id == e.id && !tap_.moved && std::fabs(e.x - tap_.x0) <= kTapSlop &&
                   std::fabs(e.y - tap_.y0) <= kTapSlop;
      // Forgotten before the tap handlers run, so the press cannot count twice.
      tap_ = TapState{};
      if (!isTap) return taken;
      OwnerScope scope(scopeOwner());
      std::vector<TouchHandler> handlers = tapHandlers_;
      for (auto it = handlers.rbegin(); it != handlers.rend() && !removed_; ++it) {
        if ((*it)(e)) break;
      }
      // A completed tap is taken even if no handler returned true.
      return true;
    }
    case TouchPhase::Cancelled:
      if (tap_.id == e.id) tap_ = TapState{};
      return taken;
  }
  return taken;
}

// ---- Group ----

Group::Group() : DisplayObject(ObjectKind::Group) {}

void Group::insert(const Ref<DisplayObject>& obj) { insert(numChildren(), obj); }

void Group::insert(int index, const Ref<DisplayObject>& obj) {
  // Refused calls change nothing: the object stays with its old parent.
  if (!obj || obj.get() == this || obj->removed()) return;
  // A group cannot go inside its own subtree.
  for (const DisplayObject* p = this; p; p = p->parent_) {
    if (p == obj.get()) return;
  }
  // obj may refer to the very list entry that detach erases, so the copy is what stays valid.
  Ref<DisplayObject> keep = obj;
  if (obj->parent_) obj->parent_->detach(obj.get());
  // Clamped after the detach, which shortens the list when the object moves within this group: A
  // of [A, B, C] inserted at 3 lands at 2 and gives [B, C, A].
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, keep);
  keep->parent_ = this;
}

void Group::insertKeepingPlace(const Ref<DisplayObject>& obj) {
  if (!obj || obj->removed()) return;
  Affine m = obj->contentTransform();
  // The transform that, placed under this group, gives the object the same place in content space
  // as before.
  Affine local = contentTransform().inverse() * m;
  // The first column is the x scale times (cos, sin), so its length is the scale and its angle the
  // rotation. A skew, which a turned object under an unevenly scaled group can have, does not fit
  // these fields and is lost.
  float sx = std::hypot(local.a, local.b);
  float rot = std::atan2(local.b, local.a);
  // Keep the mirror on the axis where it was: a flipped object stays flipped in x, not turned by 180.
  if (obj->xScale < 0) {
    sx = -sx;
    rot = std::atan2(-local.b, -local.a);
  }
  // The determinant is the product of both scales, so dividing by sx gives sy with its sign.
  // Leaving a group of scale 2 for an unscaled one: sx = 2, det = 4, sy = 2.
  float det = local.a * local.d - local.b * local.c;
  float sy = sx != 0 ? det / sx : obj->yScale;
  float deg = rot * 180.0f / kPi;
  // Pick the turn nearest the old rotation so a spinning object does not jump by 360.
  while (deg - obj->rotation > 180) deg -= 360;
  while (deg - obj->rotation < -180) deg += 360;
  // Drops rounding crumbs, so an unturned object gets exactly 0 back and localTransform takes its
  // exact path.
  if (std::fabs(deg - obj->rotation) < 1e-4f) deg = obj->rotation;
  insert(obj);
  // insert may have refused, for instance to avoid a cycle; the object then keeps its old fields.
  if (obj->parent() != this) return;
  obj->x = local.tx;
  obj->y = local.ty;
  obj->xScale = sx;
  obj->yScale = sy;
  obj->rotation = deg;
}

// Only unlinks: handlers and transitions stay, so the object can go into another group. Cancelling
// them is the work of markRemoved.
void Group::detach(DisplayObject* obj) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const Ref<DisplayObject>& o) { return o.get() == obj; });
  if (it == children_.end()) return;
  // Holds the object past the erase, which could otherwise destroy it before its parent is
  // cleared.
  Ref<DisplayObject> keep = *it;
  children_.erase(it);
  keep->parent_ = nullptr;
}

int Group::indexOf(const DisplayObject* obj) const {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == obj) return static_cast<int>(i);
  }
  return -1;
}

void Group::removeAll() {
  // A copy, as each removeSelf erases its entry from children_.
  std::vector<Ref<DisplayObject>> copy = children_;
  for (auto& c : copy) c->removeSelf();
}

Bounds Group::localBounds() const {
  // Hidden children count: a hidden picture's rectangle is still a place on screen.
  bool any = false;
  // The first child sets the box rather than widening it from the origin: one child from 100 to
  // 120 gives 100 to 120, not 0 to 120. An empty group gives a zero box at the origin.
  Bounds r{0, 0, 0, 0};
  for (const auto& c : children_) {
    Bounds b = transformBounds(c->localTransform(), c->localBounds());
    if (!any) {
      r = b;
      any = true;
    } else {
      r.xMin = std::min(r.xMin, b.xMin);
      r.yMin = std::min(r.yMin, b.yMin);
      r.xMax = std::max(r.xMax, b.xMax);
      r.yMax = std::max(r.yMax, b.yMax);
    }
  }
  return r;
}

void Group::draw(Renderer& r, const Affine& toContent, float alpha) const {
  // Children drawn may run no code, but index so a (future) change during drawing cannot invalidate.
  for (size_t i = 0; i < children_.size(); ++i) {
    const DisplayObject& c = *children_[i];
    if (!c.isVisible || c.alpha <= 0 || c.removed()) continue;
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. A child's alpha above 1 counts
    // as 1, so it cannot brighten what its group faded.
    c.draw(r, toContent * c.localTransform(), alpha * std::min(1.0f, c.alpha));
  }
}

void Group::markRemoved() {
  if (removed()) return;
  std::vector<Ref<DisplayObject>> kids;
  // Empties the list before any child is touched, so nothing that runs during the clean-up can
  // change the list being walked. The children are removed for good along with the group.
  kids.swap(children_);
  for (auto& c : kids) {
    c->parent_ = nullptr;
    c->markRemoved();
  }
  DisplayObject::markRemoved();
}

// ---- Image, RectShape ----

Image::Image(std::string file, float w, float h) : DisplayObject(ObjectKind::Image), file_(std::move(file)) {
  width = w;
  height = h;
}

namespace {
// Moves the local origin from the anchor to the top-left corner: the renderer draws from (0, 0).
Affine topLeft(const DisplayObject& o, const Affine& t) {
  return t * Affine{1, 0, 0, 1, -o.anchorX * o.width, -o.anchorY * o.height};
}
}  // namespace

void Image::draw(Renderer& r, const Affine& toContent, float alpha) const {
  r.drawImage(file_, width, height, topLeft(*this, toContent), alpha, fill);
}

RectShape::RectShape(float w, float h, float radius) : DisplayObject(ObjectKind::Rect), cornerRadius(radius) {
  width = w;
  height = h;
}

void RectShape::draw(Renderer& r, const Affine& toContent, float alpha) const {
  r.drawRect(width, height, cornerRadius, topLeft(*this, toContent), alpha, fill, stroke, strokeWidth);
}

// ---- Text ----

Text::Text(std::string text, std::string font, float fontSize)
    : DisplayObject(ObjectKind::Text), text_(std::move(text)), font_(std::move(font)), fontSize_(fontSize) {
  measure();
}

void Text::setText(std::string text) {
  // The same text is not measured again, so setting it every frame costs little.
  if (text == text_) return;
  text_ = std::move(text);
  measure();
}

void Text::setFontSize(float size) {
  fontSize_ = size;
  measure();
}

void Text::setWrapWidth(float w) {
  wrapWidth = w;
  measure();
}

void Text::measure() {
  // Remembers the wrap width used, by which draw notices that wrapWidth was set directly. Until
  // then width and height are those of the old wrap.
  measuredWrap_ = wrapWidth;
  // Font size 12 is measured at 24 pixels and the results are halved; at least 1 pixel keeps tiny
  // sizes measurable.
  int px = std::max(1, static_cast<int>(std::lround(fontSize_ * kMeasureScale)));
  auto lineWidth = [&](const std::string& s) {
    int w = 0, h = 0;
    measureLine(font_, px, s, w, h);
    return static_cast<float>(w) / kMeasureScale;
  };
  lines_.clear();
  float maxW = 0;
  size_t start = 0;
  // One round per paragraph. Each adds at least one line, also for an empty text or after a
  // trailing newline, so lines_ is never empty and size() - 1 below cannot wrap round.
  while (true) {
    size_t nl = text_.find('\n', start);
    std::string para = text_.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (wrapWidth <= 0) {
      lines_.push_back(para);
    } else {
      // Greedy word wrap; a word longer than the box stands on a line of its own.
      std::string line;
      size_t i = 0;
      bool any = false;
      while (i <= para.size()) {
        size_t sp = para.find(' ', i);
        std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        // any tells the first word from a line that is empty because the text began with a space;
        // that space is kept.
        std::string tryLine = line.empty() && !any ? word : line + " " + word;
        // The first word is never tested, so one that is too long does not put an empty line
        // before itself. If "one two" fits and "one two six" does not, the lines are "one two" and
        // "six".
        if (any && lineWidth(tryLine) > wrapWidth) {
          lines_.push_back(line);
          line = word;
        } else {
          line = tryLine;
        }
        any = true;
        if (sp == std::string::npos) break;
        i = sp + 1;
      }
      lines_.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  for (const auto& l : lines_) maxW = std::max(maxW, lineWidth(l));
  lineHeight_ = static_cast<float>(lineSkip(font_, px)) / kMeasureScale;
  int h0 = 0, w0 = 0;
  // A fixed sample, so the height does not depend on which letters the text has.
  measureLine(font_, px, "Ag", w0, h0);
  float lastH = static_cast<float>(h0) / kMeasureScale;
  // A wrapped text is as wide as its box, even if all its lines are shorter.
  width = wrapWidth > 0 ? wrapWidth : maxW;
  // Line steps between the lines plus the last one's own height: three lines with a step of 20 and
  // a height of 16 give 56.
  height = lineHeight_ * static_cast<float>(lines_.size() - 1) + lastH;
}

void Text::draw(Renderer& r, const Affine& toContent, float alpha) const {
  // Texts are never created const, so re-measuring here after a direct wrapWidth change is sound.
  if (wrapWidth != measuredWrap_) const_cast<Text*>(this)->measure();
  r.drawText(*this, topLeft(*this, toContent), alpha);
}

// ---- Screen metrics ----

ScreenMetrics ScreenMetrics::letterbox(int pw, int ph) {
  ScreenMetrics m;
  pw = std::max(pw, 1);
  ph = std::max(ph, 1);
  m.pixelWidth = pw;
  m.pixelHeight = ph;
  // The smaller ratio lets the whole content fit, and the other axis shows more than the content.
  // A content of 320 by 480 on 640 by 1136 pixels gets scale 2, shows 320 by 568 and starts at y =
  // -44.
  m.contentScale = std::min(pw / m.contentWidth, ph / m.contentHeight);
  m.visibleWidth = pw / m.contentScale;
  m.visibleHeight = ph / m.contentScale;
  m.screenOriginX = (m.contentWidth - m.visibleWidth) / 2;
  m.screenOriginY = (m.contentHeight - m.visibleHeight) / 2;
  m.shown = {m.screenOriginX, m.screenOriginY, m.screenOriginX + m.visibleWidth, m.screenOriginY + m.visibleHeight};
  return m;
}

ScreenMetrics ScreenMetrics::fitted(const ScreenMetrics& layout, int pw, int ph) {
  // Fits an existing layout into a new window: shown stays the layout's area, while the visible
  // area grows evenly around it. A layout of 320 by 568 in 1136 by 1136 pixels gets scale 2, shows
  // 568 by 568, and its left edge moves 124 units further out.
  ScreenMetrics m = layout;
  pw = std::max(pw, 1);
  ph = std::max(ph, 1);
  m.pixelWidth = pw;
  m.pixelHeight = ph;
  m.contentScale = std::min(pw / std::max(layout.visibleWidth, 1.f), ph / std::max(layout.visibleHeight, 1.f));
  m.visibleWidth = pw / m.contentScale;
  m.visibleHeight = ph / m.contentScale;
  m.screenOriginX = layout.screenOriginX - (m.visibleWidth - layout.visibleWidth) / 2;
  m.screenOriginY = layout.screenOriginY - (m.visibleHeight - layout.visibleHeight) / 2;
  m.shown = {layout.screenOriginX, layout.screenOriginY, layout.screenOriginX + layout.visibleWidth,
             layout.screenOriginY + layout.visibleHeight};
  return m;
}

bool ScreenMetrics::sameLayout(const ScreenMetrics& o) const {
  // Pixel size and scale are left out on purpose of the comparison: the same view at twice the
  // pixels is the same layout. The tolerance absorbs rounding in the divisions.
  auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  return near(screenOriginX, o.screenOriginX) && near(screenOriginY, o.screenOriginY) &&
         near(visibleWidth, o.visibleWidth) && near(visibleHeight, o.visibleHeight);
}

// ---- Factories ----

namespace {
// Without a parent the returned Ref is the only owner, so the caller must keep it or insert the
// object.
template <class T>
Ref<T> adopt(Ref<T> obj, Group* parent) {
  if (parent) parent->insert(obj);
  return obj;
}
}  // namespace

Ref<Group> newGroup(Group* parent) { return adopt(std::make_shared<Group>(), parent); }

Ref<Image> newImage(const std::string& file, float w, float h, Group* parent) {
  return adopt(std::make_shared<Image>(file, w, h), parent);
}

Ref<Image> newImageNatural(const std::string& file, Group* parent) {
  int w = kPlaceholderSize, h = kPlaceholderSize;
  // The result can be ignored, as a failed lookup sets both sizes to the placeholder's.
  imageNaturalSize(file, w, h);
  return adopt(std::make_shared<Image>(file, static_cast<float>(w), static_cast<float>(h)), parent);
}

Ref<RectShape> newRect(float cx, float cy, float w, float h, Group* parent) {
  return newRoundedRect(cx, cy, w, h, 0, parent);
}

Ref<RectShape> newRoundedRect(float cx, float cy, float w, float h, float radius, Group* parent) {
  auto r = std::make_shared<RectShape>(w, h, radius);
  r->x = cx;
  r->y = cy;
  return adopt(r, parent);
}

Ref<Text> newText(const std::string& text, float x, float y, const std::string& font, float size,
                  Group* parent) {
  auto t = std::make_shared<Text>(text, font, size);
  t->x = x;
  t->y = y;
  return adopt(t, parent);
}

Ref<Text> newEmbossedText(const std::string& text, float x, float y, const std::string& font, float size,
                          Group* parent) {
  auto t = newText(text, x, y, font, size, parent);
  t->embossed = true;
  return t;
}

// ---- Image files ----

std::string variant2x(const std::string& file) {
  size_t slash = file.find_last_of('/');
  size_t dot = file.find_last_of('.');
  // A dot before the last slash belongs to a folder: "a.b/star" becomes "a.b/star_2x", while
  // "star.png" becomes "star_2x.png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + "_2x";
  return file.substr(0, dot) + "_2x" + file.substr(dot);
}

namespace {
// Guards both the set of reported names and the size cache. It is not recursive, so
// noteMissingImage must not be called with it held.
std::mutex& imageMutex() {
  static std::mutex m;
  return m;
}
}  // namespace

void noteMissingImage(const std::string& file) {
  static std::set<std::string> reported;
  std::lock_guard<std::mutex> lock(imageMutex());
  if (reported.insert(file).second) print("Missing image: " + file);
}

// Sizes are cached by full path, failures too, so a file that was missing at the first call is not
// looked for again.
bool imageNaturalSize(const std::string& file, int& w, int& h) {
  struct Size {
    bool ok;
    int w, h;
  };
  static std::unordered_map<std::string, Size> cache;
  std::string path = rt().resourcePath(file);
  {
    std::lock_guard<std::mutex> lock(imageMutex());
    auto it = cache.find(path);
    if (it != cache.end()) {
      w = it->second.w;
      h = it->second.h;
      return it->second.ok;
    }
  }
  Size s{false, kPlaceholderSize, kPlaceholderSize};
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    // A PNG names its size in the IHDR chunk right after the signature: no need to decode it.
    unsigned char hdr[24];
    size_t n = std::fread(hdr, 1, sizeof hdr, f);
    std::fclose(f);
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n == sizeof hdr && std::equal(kSig, kSig + 8, hdr) && std::equal(hdr + 12, hdr + 16, "IHDR")) {
      auto be = [&](int o) {
        // PNG stores numbers with the highest byte first: 0, 0, 1, 64 is 320.
        return (int(hdr[o]) << 24) | (int(hdr[o + 1]) << 16) | (int(hdr[o + 2]) << 8) | int(hdr[o + 3]);
      };
      s = Size{true, be(16), be(20)};
    } else if (SDL_Surface* surf = IMG_Load(path.c_str())) {
      s = Size{true, surf->w, surf->h};
      SDL_FreeSurface(surf);
    }
  }
  if (!s.ok) noteMissingImage(file);
  {
    std::lock_guard<std::mutex> lock(imageMutex());
    cache[path] = s;
  }
  w = s.w;
  h = s.h;
  return s.ok;
}

}  // namespace pv
