#pragma once
// The plate row: the counter's plate slots, on which dishes are assembled and kept. Each slot has
// one occupancy shared by every dish family it can hold (a burger plate holds one family; a sports
// bar slot holds a corndog tray or a donut), per family its flags and its stack of dish pictures (at
// most one shown), and optionally a drop area. The dish rule picks a family's picture from its flags.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "restaurants/kitchen/drag.h"

namespace game {

class PlateRow;
class PlateSlot;

// How a family's picture follows its flags (checkWhichSandwichToShow).
enum class DishRule {
  // The row (never a base row) whose flags equal the slot's shows only if it is hidden; it then
  // hides every other picture of the family, base included, and the answer is true. A fitting
  // picture already shown, or no fitting row, changes nothing and answers false.
  ShowIfHidden,
  // Every picture of the family hides, base rows included; then the non-base row whose flags equal
  // the slot's shows. True when a picture shows, also when it is the one that showed before.
  HideAllShowMatch,
};

// One picture of a family's stack.
struct DishRow {
  std::string key;
  // Art file of the picture.
  std::string file;
  // Flag values (in the family's flag order) that select this picture; unused for base rows and for
  // families without flags.
  std::vector<int> flags;
  // Dish number it is served as (0, or -1, serves no order).
  int ndx = 0;
  // Shown only by the kitchen (a placer or a device), never by the dish rule.
  bool base = false;
  // Offset from the family's place on the slot (unscaled).
  float dx = 0, dy = 0;
};

// One dish family: its flags, its pictures and its rule.
struct DishFamily {
  std::string name;
  std::vector<std::string> flagNames;
  std::vector<DishRow> rows;
  DishRule rule = DishRule::HideAllShowMatch;
  // Makes one picture (a group, say a donut on a serviette); empty: an image of the row's file at
  // its natural size. The picture is then placed at the slot's place plus the row's offset, scaled.
  std::function<pv::Ref<pv::DisplayObject>(const DishRow&)> makePicture;
  // Pictures are named prefix + key + "_" + slot number.
  std::string namePrefix;
};

// Where a family's pictures sit on one slot, and at what scale.
struct FamilyPlace {
  float x = 0, y = 0, scale = 1;
};

// The invisible drop rect of a slot (an item from a device is put down on it).
struct DropArea {
  enum class Kind {
    None,    // the slot has none
    Bounds,  // strictly inside the rect
    XRange,  // strictly inside the rect's x range, at any height
  };
  Kind kind = Kind::None;
  float cx = 0, cy = 0, w = 0, h = 0;
};

// One slot as the kitchen builds it.
struct SlotSpec {
  // The slot number, 1 up: the placer and the drop tests go in this order.
  int number = 0;
  // The plate number the pictures carry (`ctr`, in their names) where it differs from the slot
  // number (the burger numbers each family's plates 1 front, 2 back); 0: the slot number.
  int ctr = 0;
  // Drawn behind the front row (sortBackPlates).
  bool backRow = false;
  // One entry per family of the row, in family order; nullopt: the slot does not hold that family.
  std::vector<std::optional<FamilyPlace>> places;
  DropArea drop;
};

// One dish picture with what it carries.
struct DishImage {
  pv::Ref<pv::DisplayObject> picture;
  const DishRow* row = nullptr;
  PlateSlot* slot = nullptr;
  int family = 0;
  int ndx() const { return row->ndx; }
  const std::string& key() const { return row->key; }
};

// One slot. Families are addressed by their index in the row (PlateRow::family gives it by name).
class PlateSlot {
 public:
  int number() const { return number_; }
  int ctr() const { return ctr_; }
  bool backRow() const { return backRow_; }
  // The occupancy flag: one per slot whatever family lies on it.
  bool occupied = false;
  bool holds(int family) const;
  // A flag of one family by name (kept also while no picture shows).
  int& flag(int family, const std::string& name);
  int flag(int family, const std::string& name) const;
  // The family's pictures in row order.
  const std::vector<DishImage>& images(int family) const;
  // The picture of a key, nullptr when the family has none.
  DishImage* image(int family, const std::string& key);
  const DishImage* image(int family, const std::string& key) const;
  // The family's shown picture, nullptr when none shows.
  DishImage* shown(int family);
  // The family's dish rule, then the row's sortBackPlates. Answer as the rule says.
  bool checkWhichSandwichToShow(int family);
  // The base goes on: `flagName` (when not empty) := 1, occupied, the base picture shows (others of
  // the family untouched). The kitchen puts it in the layer's draw order itself.
  void putBase(int family, const std::string& key, const std::string& flagName);
  // Shows one picture of the family, hides the family's others, marks the slot occupied (a parked
  // pizza, a baked cake, a placed donut). Flags untouched.
  void place(int family, const std::string& key);
  // Served or trashed: free, the family's flags 0, its pictures hidden. Other families' flags stay.
  void clearFamily(int family);
  // Every family cleared (the reset).
  void clearAll();
  // Hides the family's pictures; flags and occupancy kept (the stop of a shift).
  void hideFamily(int family);
  // Strictly inside the slot's drop area (by its kind); false when it has none.
  bool dropContains(float x, float y) const;
  // Content bounds of a picture (scale included), shown or not.
  pv::Bounds bounds(int family, const std::string& key) const;
  PlateRow& row() { return *row_; }

 private:
  friend class PlateRow;
  PlateRow* row_ = nullptr;
  int number_ = 0;
  int ctr_ = 0;
  bool backRow_ = false;
  std::vector<std::vector<DishImage>> images_;  // by family
  std::vector<std::vector<int>> flags_;         // by family, in flag order
  std::vector<const DishFamily*> families_;     // by family; nullptr where not held
  pv::Ref<pv::RectShape> dropRect_;
  DropArea::Kind dropKind_ = DropArea::Kind::None;
};

// The counter's slots in number order.
class PlateRow {
 public:
  // Back-row draw order (sortBackPlates).
  enum class BackSort {
    // Every shown picture of a back-row slot, in the layer's order, goes to the back of the layer.
    ShownBackRowToBack,
    // For each slot number in `slotOrder`, every picture of that slot (shown or not), in the
    // layer's order, goes to the back of the layer.
    SlotOrder,
  };
  // Makes every picture hidden into `layer` (slot by slot in the order given, family by family, row
  // by row, each on top) and each drop rect (invisible, untouchable) after its slot's pictures.
  PlateRow(pv::Group& layer, std::vector<DishFamily> families, std::vector<SlotSpec> slots, BackSort sort,
           std::vector<int> slotOrder = {});
  PlateRow(const PlateRow&) = delete;
  PlateRow& operator=(const PlateRow&) = delete;

  // Index of a family by name; -1 when unknown.
  int family(const std::string& name) const;
  const DishFamily& familySpec(int family) const { return families_[static_cast<size_t>(family)]; }
  // Slot by number (1 up).
  PlateSlot& slot(int number);
  int size() const { return static_cast<int>(slots_.size()); }
  // The placer's choice: the first free slot, in number order, that holds the family; nullptr.
  PlateSlot* firstFree(int family);
  // The first slot, in number order, holding the family, whose picture `key` (shown or not) holds
  // (x, y) within `window` and for which `qualifies` (when given) is true; nullptr.
  PlateSlot* firstAt(int family, const std::string& key, float x, float y, const DropWindow& window = {},
                     const std::function<bool(PlateSlot&)>& qualifies = {});
  // The first slot, in number order, whose drop area holds (x, y) and for which `qualifies` (when
  // given) is true; nullptr.
  PlateSlot* firstDropAt(float x, float y, const std::function<bool(PlateSlot&)>& qualifies = {});
  // Puts a newly shown picture at the front of the layer, or at its back for a back-row slot.
  void layerNew(PlateSlot& slot, const pv::Ref<pv::DisplayObject>& picture);
  // The back row behind the front row, by the row's BackSort.
  void sortBackPlates();
  // Every picture of every slot and family.
  void forEachImage(const std::function<void(DishImage&)>& fn);
  pv::Group& layer() { return layer_; }

 private:
  pv::Group& layer_;
  std::vector<DishFamily> families_;
  std::vector<std::unique_ptr<PlateSlot>> slots_;  // as built
  std::vector<PlateSlot*> byNumber_;
  BackSort sort_;
  std::vector<int> slotOrder_;
};

}  // namespace game
