/*
 * Builds buttons, scrolling views, tables and progress bars out of display objects and turns raw
 * touches into callbacks. A press is taken by a listener on a picture or rectangle inside the
 * widget, which claims the stage's focus so that later phases of that touch come back to it. When
 * a press on a button or row moves too far vertically, the enclosing scroll view takes the focus
 * over and the press ends without acting. Scroll position is one value, which applyScroll() clamps
 * and turns into the content's offset and the bar's place. Tables are scroll views whose rows are
 * stacked groups, while progress bars animate through the shared transitions. Callbacks may remove
 * the widget that calls them, so the touch handlers of buttons and rows hold a reference to it
 * while they run.
 */
#include "platform/widgets.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/renderer.h"
#include "platform/runtime.h"

namespace pv {
namespace {

// Touches on content scrolled outside a view's window do not count.
bool insideEnclosingView(const DisplayObject* obj, float x, float y) {
  // Views can be nested, and the point must lie in the window of every one of them. An object in
  // no view passes.
  for (ScrollView* sv = ScrollView::enclosing(obj); sv; sv = ScrollView::enclosing(sv)) {
    Bounds b = sv->contentBounds();
    if (!b.contains(x, y)) return false;
  }
  return true;
}

}  // namespace

// ---- ImageButton ----

ImageButton::ImageButton(const ImageButtonDef& def)
    : colorDefault_(def.labelColorDefault),
      colorOver_(def.labelColorOver),
      onEvent_(def.onEvent),
      onRelease_(def.onRelease),
      id_(def.id) {
  name = "button";
  // Width and height are replaced together: a width of 100 with a height of 0 also loses the 100.
  // If the picture's size can't be read, the given values stay.
  float w = def.width, h = def.height;
  int iw = 0, ih = 0;
  // Without a size the button takes its picture's own.
  if ((w <= 0 || h <= 0) && imageNaturalSize(def.defaultFile, iw, ih)) {
    w = static_cast<float>(iw);
    h = static_cast<float>(ih);
  }
  default_ = newImage(def.defaultFile, w, h, this);
  // Without a pressed picture the default one is used twice, so the button doesn't vanish while
  // held.
  over_ = newImage(def.overFile.empty() ? def.defaultFile : def.overFile, w, h, this);
  over_->isVisible = false;
  label_ = def.embossed ? newEmbossedText(def.label, def.labelXOffset, def.labelYOffset, def.font, def.fontSize, this)
                        : newText(def.label, def.labelXOffset, def.labelYOffset, def.font, def.fontSize, this);
  label_->setFillColor(colorDefault_);
  // Both pictures share one handler, as either may be the one hit. It captures a plain `this`: the
  // button owns the pictures, and a shared reference here would form a cycle that keeps it alive.
  auto handler = [this](TouchEvent& e) { return onTouch(e); };
  default_->addTouchListener(handler);
  over_->addTouchListener(handler);
}

void ImageButton::setLabel(const std::string& text) { label_->setText(text); }

const std::string& ImageButton::label() const { return label_->text(); }

// Disabling in the middle of a press also clears pressed_, so the release won't act.
void ImageButton::setEnabled(bool on) {
  enabled_ = on;
  if (!on) setPressed(false);
}

void ImageButton::setPressed(bool on) {
  pressed_ = on;
  default_->isVisible = !on;
  over_->isVisible = on;
  label_->setFillColor(on ? colorOver_ : colorDefault_);
}

bool ImageButton::onTouch(TouchEvent& e) {
  if (removed()) return false;
  // Keeps this button alive while its own handler removes it.
  auto self = std::static_pointer_cast<ImageButton>(shared_from_this());
  Stage& stage = rt().stage;
  ButtonEvent be;
  be.phase = e.phase;
  be.x = e.x;
  be.y = e.y;
  be.xStart = e.xStart;
  be.yStart = e.yStart;
  be.target = this;
  // `be` is reused for each callback of this touch, with only the phase and the within flag
  // changing.
  auto emit = [&](TouchPhase p, bool within) {
    be.phase = p;
    be.isWithin = within;
    if (onEvent_) onEvent_(be);
  };
  if (e.phase == TouchPhase::Began) {
    // Refusing the press lets the stage offer it to objects further down.
    if (!enabled_ || !insideEnclosingView(this, e.x, e.y)) return false;
    // Focus goes to the picture that was hit, not to the button, and the check for later phases
    // compares against that same picture. setPressed() hides the default picture next, but focused
    // touches still reach it.
    stage.setFocus(e.target, e.id);
    setPressed(true);
    emit(TouchPhase::Began, true);
    return true;
  }
  // Phases of a touch this picture does not hold, such as a second finger, are refused.
  if (stage.focus(e.id) != e.target) return false;
  const bool within = contentBounds().contains(e.x, e.y) && insideEnclosingView(this, e.x, e.y);
  switch (e.phase) {
    case TouchPhase::Moved: {
      ScrollView* sv = ScrollView::enclosing(this);
      // Only vertical travel counts: with a threshold of 10, a press at y = 200 turns into a
      // scroll at 211 but not at 210.
      if (sv && std::fabs(e.y - e.yStart) > sv->dragThreshold()) {
        // The press became a scroll: the view takes it over and the button never acts.
        setPressed(false);
        sv->takeFocus(e);
        emit(TouchPhase::Cancelled, false);
        return true;
      }
      // Sliding off the button releases its look and sliding back presses it again, unless it was
      // disabled meanwhile.
      if (enabled_) setPressed(within);
      emit(TouchPhase::Moved, within);
      return true;
    }
    case TouchPhase::Ended: {
      stage.setFocus(nullptr, e.id);
      // Must be worked out before setPressed(false) clears pressed_. The finger has to be inside
      // at the release itself, not just at the last move.
      bool act = pressed_ && within && enabled_;
      setPressed(false);
      emit(TouchPhase::Ended, within);
      // onEvent_ has just run and may have removed the button, in which case onRelease_ is
      // skipped.
      if (act && onRelease_ && !removed()) {
        be.phase = TouchPhase::Ended;
        onRelease_(be);
      }
      return true;
    }
    case TouchPhase::Cancelled:
      stage.setFocus(nullptr, e.id);
      setPressed(false);
      emit(TouchPhase::Cancelled, false);
      return true;
    // Began has returned above; the case only completes the switch.
    case TouchPhase::Began:
      break;
  }
  return true;
}

Ref<ImageButton> newImageButton(const ImageButtonDef& def, Group* parent) {
  auto b = std::make_shared<ImageButton>(def);
  // With no parent, the returned reference is the button's only owner.
  if (parent) parent->insert(b);
  return b;
}

// ---- ScrollView ----

ScrollView::ScrollView(const ScrollViewDef& def)
    : w_(def.width),
      h_(def.height),
      scrollHeight_(def.scrollHeight),
      threshold_(def.dragThreshold),
      showBar_(!def.hideScrollBar) {
  name = "scrollview";
  x = def.left;
  y = def.top;
  // The background takes presses that miss every control inside, so empty space scrolls too.
  background_ = newRect(w_ / 2, h_ / 2, w_, h_, this);
  background_->setFillColor(def.backgroundColor);
  if (def.hideBackground) {
    background_->isVisible = false;
    // An invisible object takes touches only if it is hit-testable, and without them a view with
    // no background couldn't be dragged by its empty space.
    background_->isHitTestable = true;
  }
  background_->addTouchListener([this](TouchEvent& e) { return onTouch(e); });
  content_ = newGroup(this);
  bar_ = newRoundedRect(w_ - 3, 0, 4, 10, 2, this);
  bar_->setFillColor(0, 0, 0, 0.5f);
  bar_->isVisible = false;
}

void ScrollView::insertContent(const Ref<DisplayObject>& obj) {
  content_->insert(obj);
  // New content can change the measured height, and with it the scroll range and the bar.
  applyScroll();
}

// A height given explicitly wins; otherwise the lowest edge of the content counts, so content
// added later extends the range.
float ScrollView::scrollHeight() const {
  if (scrollHeight_ > 0) return scrollHeight_;
  Bounds b = content_->localBounds();
  return std::max(0.0f, b.yMax);
}

float ScrollView::maxScrollY() const { return std::max(0.0f, scrollHeight() - h_); }

void ScrollView::applyScroll() {
  // Clamping here means callers may set scroll_ out of range, and a view whose content shrinks is
  // pulled back into range.
  scroll_ = std::clamp(scroll_, 0.0f, maxScrollY());
  content_->y = -scroll_;
  float total = scrollHeight();
  bar_->isVisible = showBar_ && total > h_;
  if (bar_->isVisible) {
    // A 300-high view on 900 of content gets a bar of 300 * 300 / 900 = 100. Scrolled 300 of the
    // possible 600, its centre is at 50 + 200 * 0.5 = 150. Very long content stops at a bar length
    // of 12.
    float len = std::max(12.0f, h_ * h_ / total);
    bar_->height = len;
    float range = h_ - len;
    float frac = maxScrollY() > 0 ? scroll_ / maxScrollY() : 0;
    bar_->y = len / 2 + range * frac;
  }
}

void ScrollView::scrollToY(float target, std::int64_t timeMs) {
  // Two running timers would both write scroll_, so the earlier one goes first.
  if (scrollTimer_) rt().timers.cancel(scrollTimer_);
  scrollTimer_ = 0;
  target = std::clamp(target, 0.0f, maxScrollY());
  if (timeMs <= 0) {
    scroll_ = target;
    applyScroll();
    return;
  }
  // Eased on the clock, in frame-sized ticks, owned by this view so its removal stops it.
  const float from = scroll_;
  const std::int64_t start = rt().clock.nowMs();
  // Weak, so that a scroll in progress doesn't keep the view alive.
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  scrollTimer_ = rt().timers.performWithDelay(
      1000 / Runtime::kFps,
      [weak, from, target, start, timeMs] {
        auto self = std::static_pointer_cast<ScrollView>(weak.lock());
        if (!self || self->removed()) return;
        float t = std::min(1.0f, static_cast<float>(rt().clock.nowMs() - start) / static_cast<float>(timeMs));
        // Computed from the elapsed time, so late ticks don't lengthen the scroll. From 0 to 200
        // in 400 ms, it stands at 150 after 200 ms, since OutQuad of 0.5 is 0.75.
        self->scroll_ = from + (target - from) * ease(Easing::OutQuad, t);
        self->applyScroll();
        if (t >= 1.0f) {
          // The timer repeats without a limit and has to end itself here.
          rt().timers.cancel(self->scrollTimer_);
          self->scrollTimer_ = 0;
        }
      },
      0, ownerId());
}

// Called by a button or row that gives up its press. Setting the focus to the background replaces
// the caller's, so the rest of the touch arrives in onTouch() as an ordinary drag.
void ScrollView::takeFocus(const TouchEvent& e) {
  if (scrollTimer_) rt().timers.cancel(scrollTimer_);
  scrollTimer_ = 0;
  dragStartScroll_ = scroll_;
  // Follow from the press point, so the content does not jump by the threshold.
  dragStartY_ = e.yStart;
  rt().stage.setFocus(background_.get(), e.id);
  // Scrolled to 50, pressed at y = 200 and now at 180, the view moves to 50 - (180 - 200) = 70,
  // range permitting.
  scroll_ = std::clamp(dragStartScroll_ - (e.y - dragStartY_), 0.0f, maxScrollY());
  applyScroll();
}

bool ScrollView::onTouch(TouchEvent& e) {
  Stage& stage = rt().stage;
  switch (e.phase) {
    case TouchPhase::Began:
      // A press stops a scroll in progress where it is; otherwise its timer would fight the
      // finger.
      if (scrollTimer_) rt().timers.cancel(scrollTimer_);
      scrollTimer_ = 0;
      stage.setFocus(background_.get(), e.id);
      dragStartScroll_ = scroll_;
      dragStartY_ = e.y;
      return true;
    case TouchPhase::Moved:
      if (stage.focus(e.id) != background_.get()) return false;
      // Measured from the start of the drag rather than from the last move, so dragging past an
      // end and back keeps the content aligned with the finger.
      scroll_ = dragStartScroll_ - (e.y - dragStartY_);
      applyScroll();
      return true;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      if (stage.focus(e.id) != background_.get()) return false;
      stage.setFocus(nullptr, e.id);
      return true;
  }
  return false;
}

ScrollView* ScrollView::enclosing(const DisplayObject* obj) {
  // Starts at the parent, so passing a view yields the next one outside it. Tables are found too,
  // being scroll views.
  for (Group* p = obj ? obj->parent() : nullptr; p; p = p->parent()) {
    if (auto* sv = dynamic_cast<ScrollView*>(p)) return sv;
  }
  return nullptr;
}

// The window's size, whatever the content's, so content scrolled out of sight doesn't enlarge the
// view.
Bounds ScrollView::localBounds() const { return Bounds{0, 0, w_, h_}; }

void ScrollView::draw(Renderer& r, const Affine& toContent, float alpha) const {
  SDL_Renderer* sdl = r.sdl();
  SDL_Rect saved{};
  bool hadClip = false;
  if (sdl) {
    // The clip in force is saved first, because a view inside another must put the outer one's
    // clip back when it is done.
    hadClip = SDL_RenderIsClipEnabled(sdl) == SDL_TRUE;
    SDL_RenderGetClipRect(sdl, &saved);
    float x0, y0, x1, y1;
    toContent.apply(0, 0, x0, y0);
    toContent.apply(w_, h_, x1, y1);
    // The same letterbox the renderer draws with, from its own output size.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdl, &outW, &outH);
    const ScreenMetrics m = ScreenMetrics::letterbox(outW, outH);
    const float s = m.contentScale;
    // Content coordinates become pixels as (x - origin) * scale: with origin -20 and scale 2, x =
    // 10 lands on pixel 60. The smaller corner is used in case the transform flips the view.
    SDL_Rect clip{static_cast<int>(std::floor((std::min(x0, x1) - m.screenOriginX) * s)),
                  static_cast<int>(std::floor((std::min(y0, y1) - m.screenOriginY) * s)), 0, 0};
    clip.w = static_cast<int>(std::ceil(std::fabs(x1 - x0) * s));
    clip.h = static_cast<int>(std::ceil(std::fabs(y1 - y0) * s));
    // An inner view may not draw outside the outer one's window.
    if (hadClip) SDL_IntersectRect(&clip, &saved, &clip);
    SDL_RenderSetClipRect(sdl, &clip);
  }
  Group::draw(r, toContent, alpha);
  if (sdl) SDL_RenderSetClipRect(sdl, hadClip ? &saved : nullptr);
}

Ref<ScrollView> newScrollView(const ScrollViewDef& def, Group* parent) {
  auto s = std::make_shared<ScrollView>(def);
  if (parent) parent->insert(s);
  return s;
}

// ---- TableView ----

namespace {
// Fields not copied keep the scroll view's defaults. The scroll height is left out because
// insertRow() sets it as rows arrive.
ScrollViewDef scrollDefOf(const TableViewDef& d) {
  ScrollViewDef s;
  s.left = d.left;
  s.top = d.top;
  s.width = d.width;
  s.height = d.height;
  s.hideBackground = d.hideBackground;
  s.dragThreshold = d.dragThreshold;
  return s;
}
}  // namespace

TableView::TableView(const TableViewDef& def) : ScrollView(scrollDefOf(def)), def_(def) { name = "tableview"; }

void TableView::insertRow(const RowDef& def) {
  Row r;
  r.def = def;
  // Rows stack downwards: heights of 40 and 60 give tops of 0 and 40 and a total of 100. A
  // negative height counts as 0.
  r.top = totalHeight_;
  r.height = std::max(0.0f, def.height);
  r.group = newGroup();
  r.group->y = r.top;
  totalHeight_ += r.height;
  setScrollHeight(totalHeight_);
  rows_.push_back(r);
  // Row numbers start at 1, so the count after adding is the new row's index.
  int index = numRows();
  insertContent(rows_.back().group);
  render(rows_.back(), index);
}

void TableView::render(Row& r, int index) {
  // Emptying the group first lets reloadData() render a row again without doubling its contents.
  r.group->removeAll();
  r.bg = newRect(viewWidth() / 2, r.height / 2, viewWidth(), r.height, r.group.get());
  r.bg->setFillColor(r.def.rowColor);
  // A transparent row still takes its touches.
  r.bg->isHitTestable = true;
  // Captures the index rather than a pointer to the row, as rows_ moves its elements when it
  // grows. The background is added first, so controls from onRowRender lie above it and get
  // touches before it.
  r.bg->addTouchListener([this, index](TouchEvent& e) { return onRowTouch(index, e); });
  if (!def_.noLines) {
    auto line = newRect(viewWidth() / 2, r.height - 0.5f, viewWidth(), 1, r.group.get());
    line->setFillColor(r.def.lineColor);
  }
  if (def_.onRowRender) {
    RowRenderEvent ev;
    ev.row = r.group.get();
    ev.index = index;
    ev.width = viewWidth();
    ev.height = r.height;
    def_.onRowRender(ev);
  }
}

Group* TableView::row(int index) const {
  if (index < 1 || index > numRows()) return nullptr;
  return rows_[static_cast<size_t>(index - 1)].group.get();
}

float TableView::rowTop(int index) const {
  if (index < 1 || index > numRows()) return 0;
  return rows_[static_cast<size_t>(index - 1)].top;
}

void TableView::deleteAllRows() {
  // A delayed press must not be reported for a row that no longer exists.
  if (delayTimer_) rt().timers.cancel(delayTimer_);
  delayTimer_ = 0;
  pressedRow_ = 0;
  for (auto& r : rows_) r.group->removeSelf();
  rows_.clear();
  totalHeight_ = 0;
  setScrollHeight(0);
  scrollToY(0);
}

// Contents are rebuilt in place; row heights, positions and the scroll offset stay as they are.
void TableView::reloadData() {
  for (int i = 1; i <= numRows(); ++i) render(rows_[static_cast<size_t>(i - 1)], i);
}

bool TableView::onRowTouch(int index, TouchEvent& e) {
  if (removed()) return false;
  Stage& stage = rt().stage;
  // The index was captured at rendering, so it is checked against the rows present now.
  Row* r = index >= 1 && index <= numRows() ? &rows_[static_cast<size_t>(index - 1)] : nullptr;
  if (!r) return false;
  auto self = std::static_pointer_cast<TableView>(shared_from_this());
  auto send = [&](TouchPhase p) {
    if (!def_.onRowTouch) return;
    RowTouchEvent ev;
    ev.phase = p;
    ev.index = index;
    ev.row = r->group.get();
    def_.onRowTouch(ev);
  };
  switch (e.phase) {
    case TouchPhase::Began: {
      if (!insideEnclosingView(r->bg.get(), e.x, e.y)) return false;
      stage.setFocus(r->bg.get(), e.id);
      pressedRow_ = index;
      // Records whether the handler has been told of the press, which decides below whether it
      // also needs a Cancelled.
      pressBegan_ = false;
      if (def_.rowTouchDelay <= 0) {
        pressBegan_ = true;
        send(TouchPhase::Began);
      } else {
        std::weak_ptr<DisplayObject> weak = weak_from_this();
        delayTimer_ = rt().timers.performWithDelay(
            def_.rowTouchDelay,
            [weak, index] {
              auto tv = std::static_pointer_cast<TableView>(weak.lock());
              // A drag or release resets pressedRow_, so a press that is already over is not
              // announced.
              if (!tv || tv->removed() || tv->pressedRow_ != index) return;
              tv->delayTimer_ = 0;
              tv->pressBegan_ = true;
              if (tv->def_.onRowTouch) {
                RowTouchEvent ev;
                ev.phase = TouchPhase::Began;
                ev.index = index;
                ev.row = tv->row(index);
                tv->def_.onRowTouch(ev);
              }
            },
            1, ownerId());
      }
      return true;
    }
    case TouchPhase::Moved:
      if (stage.focus(e.id) != r->bg.get()) return false;
      if (std::fabs(e.y - e.yStart) > dragThreshold()) {
        if (delayTimer_) rt().timers.cancel(delayTimer_);
        delayTimer_ = 0;
        // Saved before the reset, since Cancelled is sent only to a handler that has seen Began.
        // Shorter moves are swallowed without a callback.
        bool began = pressBegan_;
        pressedRow_ = 0;
        pressBegan_ = false;
        takeFocus(e);
        if (began) send(TouchPhase::Cancelled);
      }
      return true;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: {
      if (stage.focus(e.id) != r->bg.get()) return false;
      stage.setFocus(nullptr, e.id);
      if (delayTimer_) rt().timers.cancel(delayTimer_);
      delayTimer_ = 0;
      bool began = pressBegan_;
      pressedRow_ = 0;
      pressBegan_ = false;
      // Lifting the finger outside the row is no tap and is reported as Cancelled.
      bool tap = e.phase == TouchPhase::Ended && r->bg->contentBounds().contains(e.x, e.y);
      if (tap) {
        // A tap shorter than the delay still counts: it begins and ends at the release.
        if (!began) send(TouchPhase::Began);
        // The Began handler may have removed the table.
        if (!removed()) send(TouchPhase::Ended);
      } else if (began) {
        send(TouchPhase::Cancelled);
      }
      return true;
    }
  }
  return false;
}

Ref<TableView> newTableView(const TableViewDef& def, Group* parent) {
  auto t = std::make_shared<TableView>(def);
  if (parent) parent->insert(t);
  return t;
}

// ---- ProgressView ----

ProgressView::ProgressView(float width, float height, bool animated) : w_(width), h_(height), animated_(animated) {
  name = "progressview";
  track_ = newRoundedRect(w_ / 2, h_ / 2, w_, h_, h_ / 2, this);
  track_->setFillColor(0.85f, 0.85f, 0.85f, 1);
  fill_ = newRoundedRect(0, h_ / 2, 0, h_, h_ / 2, this);
  // Anchored at its left edge, so a growing width extends the fill to the right only.
  fill_->anchorX = 0;
  fill_->setFillColor(0.25f, 0.55f, 0.95f, 1);
}

void ProgressView::setProgress(float p) {
  if (!(p >= 0)) p = 0;  // also catches NaN
  progress_ = std::min(1.0f, p);
  const float target = w_ * progress_;
  // An earlier animation would go on writing the same width. The new one starts from the width
  // shown at that moment, so the bar doesn't jump.
  rt().transitions.cancelTarget(fill_.get());
  if (!animated_) {
    fill_->width = target;
    return;
  }
  Tween tw;
  tw.width = target;
  tw.time = 400;
  tw.easing = Easing::OutQuad;
  rt().transitions.to(fill_, tw, ownerId());
}

// Lags behind progress_ while the fill is animating.
float ProgressView::shownFraction() const { return w_ > 0 ? fill_->width / w_ : 0; }

Ref<ProgressView> newProgressView(float width, float height, bool animated, Group* parent) {
  auto v = std::make_shared<ProgressView>(width, height, animated);
  if (parent) parent->insert(v);
  return v;
}

}  // namespace pv
