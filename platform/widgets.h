#pragma once
// User-interface widgets built from display objects: image buttons, a vertical scroll view, a table
// view of rows drawn on request, and a progress view. Each widget is a Group, so it is placed,
// inserted and removed like any display object; removing it silences its timers and transitions.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/touch.h"

namespace pv {

class ScrollView;

// What a button reports: Began at the press, Moved while the finger moves (isWithin tells whether it
// is still over the button), Ended at the release, Cancelled when a scroll view took the touch over.
struct ButtonEvent {
  TouchPhase phase = TouchPhase::Began;
  float x = 0, y = 0, xStart = 0, yStart = 0;
  bool isWithin = true;
  class ImageButton* target = nullptr;
};

// How an image button looks. The definition is copied, not retained.
struct ImageButtonDef {
  std::string defaultFile;
  // Image shown while pressed; empty: the default image.
  std::string overFile;
  // Size of both images; 0: the default image's own size.
  float width = 0, height = 0;
  std::string label;
  std::string font;
  float fontSize = 12;
  Color labelColorDefault{0, 0, 0, 1};
  Color labelColorOver{0, 0, 0, 0.5f};
  bool embossed = false;
  // Offset of the label's centre from the button's centre.
  float labelXOffset = 0, labelYOffset = 0;
  // Free number carried by the button (a pack or level number).
  int id = 0;
  // Called for every phase; may remove the button (removal is safe inside it).
  std::function<void(ButtonEvent&)> onEvent;
  // Called once at the release over the button (after onEvent's Ended), never after a cancel.
  std::function<void(ButtonEvent&)> onRelease;
};

// A button of two images and a label. Its anchor is its centre; a disabled button takes no touches.
// Inside a scroll view, a press that moves beyond the drag threshold is handed to the scroll view and
// the button gets Cancelled, so a scroll never acts as a tap.
class ImageButton : public Group {
 public:
  explicit ImageButton(const ImageButtonDef& def);
  void setLabel(const std::string& text);
  const std::string& label() const;
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }
  bool isPressed() const { return pressed_; }
  int id() const { return id_; }
  // The label's text object, for colour or size changes.
  Text& labelText() { return *label_; }

 private:
  bool onTouch(TouchEvent& e);
  void setPressed(bool on);
  Ref<Image> default_, over_;
  Ref<Text> label_;
  Color colorDefault_, colorOver_;
  std::function<void(ButtonEvent&)> onEvent_, onRelease_;
  bool enabled_ = true, pressed_ = false;
  int id_ = 0;
};

// Makes an image button centred at (0, 0), inserted into parent when one is given.
Ref<ImageButton> newImageButton(const ImageButtonDef& def, Group* parent = nullptr);

// Scroll view settings. The definition is copied, not retained.
struct ScrollViewDef {
  // Top-left corner in the parent's coordinates and the visible size.
  float left = 0, top = 0, width = 0, height = 0;
  // Height of the scrolled content; 0: the extent of the inserted content.
  float scrollHeight = 0;
  bool hideBackground = true;
  Color backgroundColor{1, 1, 1, 1};
  bool hideScrollBar = false;
  // Content units a press has to move vertically before it becomes a scroll.
  float dragThreshold = 10;
};

// A vertically scrolling view. Children go into content() at content coordinates (0, 0 is the top
// left of the scrolled area); the view draws only the part inside its rectangle, and image buttons and
// table rows inside take touches only there. Scrolling stops at the ends (no momentum, no bounce),
// so a run is repeatable.
class ScrollView : public Group {
 public:
  explicit ScrollView(const ScrollViewDef& def);
  Group& content() { return *content_; }
  // Inserts obj into the content.
  void insertContent(const Ref<DisplayObject>& obj);
  float viewWidth() const { return w_; }
  float viewHeight() const { return h_; }
  // Current scroll offset: 0 at the top, growing as the content moves up.
  float scrollY() const { return scroll_; }
  // Largest scroll offset (content height less view height, at least 0).
  float maxScrollY() const;
  // Scrolls to offset y (clamped), at once (timeMs 0) or over timeMs on the clock.
  void scrollToY(float y, std::int64_t timeMs = 0);
  void setScrollHeight(float h) { scrollHeight_ = h; }
  float scrollHeight() const;
  float dragThreshold() const { return threshold_; }
  // A press inside the content that has moved beyond the threshold: the widget that holds it calls
  // this, the scroll view takes the touch focus and follows the finger from here.
  void takeFocus(const TouchEvent& e);
  // The nearest scroll view among obj's parents, or nullptr.
  static ScrollView* enclosing(const DisplayObject* obj);

  Bounds localBounds() const override;
  void draw(Renderer& r, const Affine& toContent, float alpha) const override;

 private:
  bool onTouch(TouchEvent& e);
  void applyScroll();
  Ref<RectShape> background_, bar_;
  Ref<Group> content_;
  float w_, h_, scrollHeight_, threshold_;
  bool showBar_;
  float scroll_ = 0;
  float dragStartScroll_ = 0, dragStartY_ = 0;
  std::uint64_t scrollTimer_ = 0;
};

Ref<ScrollView> newScrollView(const ScrollViewDef& def, Group* parent = nullptr);

// Handed to a table view's row render callback: draw the row's objects into `row`.
struct RowRenderEvent {
  Group* row = nullptr;
  // 1-based row index.
  int index = 0;
  float width = 0, height = 0;
};

// A touch of a row: Began after the row touch delay, Ended at a release without scrolling (a tap),
// Cancelled when the press became a scroll or left before its delay passed.
struct RowTouchEvent {
  TouchPhase phase = TouchPhase::Began;
  int index = 0;
  Group* row = nullptr;
};

struct RowDef {
  float height = 40;
  // Fill of the row's background (transparent: alpha 0).
  Color rowColor{1, 1, 1, 1};
  Color lineColor{0.9f, 0.9f, 0.9f, 1};
};

// Table view settings. The definition is copied, not retained.
struct TableViewDef {
  float left = 0, top = 0, width = 0, height = 0;
  bool hideBackground = true;
  bool noLines = false;
  // Delay between a press on a row and its Began, ms.
  std::int64_t rowTouchDelay = 0;
  float dragThreshold = 10;
  std::function<void(RowRenderEvent&)> onRowRender;
  std::function<void(RowTouchEvent&)> onRowTouch;
};

// A scroll view of rows stacked top to bottom. Rows are drawn by onRowRender when they are inserted.
class TableView : public ScrollView {
 public:
  explicit TableView(const TableViewDef& def);
  // Appends a row and renders it at once.
  void insertRow(const RowDef& def);
  int numRows() const { return static_cast<int>(rows_.size()); }
  // The row group of a 1-based index, or nullptr.
  Group* row(int index) const;
  // Removes every row.
  void deleteAllRows();
  // Renders every row again from the callback (after data changes).
  void reloadData();
  // Offset of a row's top in the content.
  float rowTop(int index) const;

 private:
  struct Row {
    Ref<Group> group;
    Ref<RectShape> bg;
    float top, height;
    RowDef def;
  };
  bool onRowTouch(int index, TouchEvent& e);
  void render(Row& r, int index);
  std::vector<Row> rows_;
  TableViewDef def_;
  float totalHeight_ = 0;
  std::uint64_t delayTimer_ = 0;
  int pressedRow_ = 0;
  bool pressBegan_ = false;
};

Ref<TableView> newTableView(const TableViewDef& def, Group* parent = nullptr);

// A horizontal bar showing progress 0..1; its anchor is its top-left corner.
class ProgressView : public Group {
 public:
  ProgressView(float width, float height, bool animated);
  // Clamped to 0..1; animated views move the fill over a short time, others at once.
  void setProgress(float p);
  float progress() const { return progress_; }
  // The fill's current width fraction (differs from progress() while animating).
  float shownFraction() const;
  bool isAnimated() const { return animated_; }

 private:
  Ref<RectShape> track_, fill_;
  float w_, h_;
  float progress_ = 0;
  bool animated_;
};

Ref<ProgressView> newProgressView(float width, float height, bool animated, Group* parent = nullptr);

}  // namespace pv
