// The sports bar's kitchen, assembled from the kitchen toolkit: one plate row of four slots that
// hold a corndog tray or a donut under one occupancy, six cursors (corndog, brocolli, mustard,
// batter, glaze, sprinkles), the donut fryer started by a batter drop, the chips fryer started by a
// touch, the water bucket handing a bottle to the finger, and the trash bin.
#include "restaurants/sports/sports_kitchen.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/images.h"
#include "core/sounds.h"
#include "restaurants/kitchen/batch_producer.h"
#include "restaurants/kitchen/cursor.h"
#include "restaurants/kitchen/drag.h"
#include "restaurants/kitchen/pictures.h"
#include "restaurants/kitchen/plate_row.h"
#include "restaurants/kitchen/scenery.h"
#include "restaurants/kitchen/serving.h"

namespace game {

namespace {

constexpr float W = ShiftEngine::W, H = ShiftEngine::H;

// The sprinkles have no item in the upgrade shop, so their threshold is the kitchen's own.
constexpr int kSprinklesUnlock = 17;

// Dish numbers of the menu.
constexpr int kDishPlainDonut = 9, kDishChips = 12, kDishWater = 13;

// Tray pictures: the empty tray is the base; flags tray, corndog, brocolli, mustard.
std::vector<DishRow> trayRows() {
  auto file = [](const char* stem) { return std::string("art/sports_") + stem + ".png"; };
  return {
      {"t", file("tray"), {}, 0, true},
      {"sc", file("single_corndog"), {1, 1, 0, 0}, 1},
      {"scb", file("single_corndog_brocolli"), {1, 1, 1, 0}, 2},
      {"scm", file("single_corndog_mustard"), {1, 1, 0, 1}, 3},
      {"se", file("single_everything"), {1, 1, 1, 1}, 4},
      {"dc", file("double_corndog"), {1, 2, 0, 0}, 5},
      {"dcb", file("double_corndog_brocolli"), {1, 2, 1, 0}, 6},
      {"dcm", file("double_corndog_mustard"), {1, 2, 0, 1}, 7},
      {"de", file("double_everything"), {1, 2, 1, 1}, 8},
  };
}

// Donut pictures: the plain donut is placed by the fried donut's drop, never by the flags; flags
// donut, glaze, sprinkles.
std::vector<DishRow> donutRows() {
  return {
      {"dp", "art/sports_donut_plain.png", {1, 0, 0}, 9, true},
      {"dg", "art/sports_donut_glazed.png", {1, 1, 0}, 10},
      {"de", "art/sports_donut_everything.png", {1, 1, 1}, 11},
  };
}

// A donut on its serviette, the donut drawn a little higher.
pv::Ref<pv::DisplayObject> donutOnServiette(const DishRow& row) {
  auto group = pv::newGroup();
  group->insert(newImageNoDimensions("art/sports_donut_serviette.png"));
  auto donut = newImageNoDimensions(row.file);
  donut->y = -5;
  group->insert(donut);
  return group;
}

std::int64_t friesMs(int chipsfryer) {
  return msByLevel({5000, 4500, 3900, 3200}, chipsfryer);
}

// Each key takes 500 ms off at any bought level.
std::int64_t donutFryMs(int donutbatter, int donutfryer) {
  std::int64_t ms = 6000;
  if (donutbatter >= 1 && donutbatter <= 3) ms -= 500;
  if (donutfryer >= 1 && donutfryer <= 3) ms -= 500;
  return ms;
}

class SportsKitchen : public Kitchen {
 public:
  void buildKitchen(ShiftEngine& shift) override;
  void resetKitchen() override {
    for (int n = 1; n <= row_->size(); ++n) row_->slot(n).clearAll();
  }
  void applyUnlocks(int maxLevel) override;
  void applyDeviceSettings() override;
  void clearKitchen() override {
    for (auto& p : fries_) p->isVisible = false;
  }

 private:
  void buildPlates();
  void buildDevices();
  void buildCursors();
  void buildDonutDrags();
  void buildWater();

  bool baseBinTouchEvent(pv::TouchEvent& e);
  bool corndogBinTouch(pv::TouchEvent& e);
  // A cursor drop on the trays or donuts: the first slot whose window holds (x, y) and whose flags
  // allow it takes the ingredient, and only then is its picture chosen again.
  void trayDrop(float x, float y, const DropWindow& window, const std::function<bool(PlateSlot&)>& allows,
                const std::function<void(PlateSlot&)>& add);
  void donutDrop(float x, float y, const DropWindow& window, const std::function<bool(PlateSlot&)>& allows,
                 const std::function<void(PlateSlot&)>& add);
  void batterDrop(float x, float y);
  void donutsFried();
  bool fryerDonutDrop(float x, float y);
  void friesFried();

  ShiftEngine* shift_ = nullptr;
  pv::Group* devices_ = nullptr;
  pv::Group* plates_ = nullptr;
  float bottom_ = H;

  std::unique_ptr<TablesPictures> tables_;
  std::unique_ptr<TrashBin> trash_;
  std::unique_ptr<Serving> serving_;
  std::unique_ptr<PlateRow> row_;
  int trays_ = 0, donuts_ = 1;  // family indices in the row

  pv::Ref<pv::Image> trayStack_, corndogBin_, everythingBin_, mustardBottle_, batterBowl_, glazePot_, sprinklesPot_;
  pv::Ref<pv::Image> waterSource_, bottle_;
  std::unique_ptr<Cursor> corndog_, brocolli_, mustard_, batter_, glaze_, sprinkles_;

  pv::Ref<pv::Group> fryer_;
  std::unique_ptr<BatchProducer> donutFryer_;
  struct FriedDonut {
    pv::Ref<pv::Group> group;
    pv::Ref<pv::Image> cooked, whole;
  };
  std::array<FriedDonut, 4> fried_;
  std::vector<std::unique_ptr<DragObject>> donutDrags_;
  bool hasDonuts_ = false;

  std::unique_ptr<BatchProducer> chipsFryer_;
  std::array<pv::Ref<pv::Image>, 2> fries_;
  std::vector<std::unique_ptr<DragObject>> friesDrags_;
  std::unique_ptr<DragObject> waterDrag_;
};

void SportsKitchen::buildKitchen(ShiftEngine& shift) {
  shift_ = &shift;
  devices_ = shift.layers.devices.get();
  plates_ = shift.layers.plates.get();
  bottom_ = H - shift.oy;
  shift.buildScenery("art/Resto_6_BG.png");
  tables_ = std::make_unique<TablesPictures>(shift, "art/sports_tables1.png", "art/sports_tables2.png", 0.5f * W,
                                             0.5f * H - 10);
  buildServingBar(shift, "art/sports_serving_bar.png", 0.5f * W, bottom_);

  buildPlates();
  buildDevices();
  buildCursors();
  buildDonutDrags();
  // Dish pictures are trashable, so their drags come once the trash bin exists.
  serving_->attachDishDrags(*row_, trays_);
  serving_->attachDishDrags(*row_, donuts_);
}

void SportsKitchen::buildPlates() {
  const float B = bottom_;
  // Per slot: tray centre and scale, donut centre and scale. The drop rect lies 5 px right of the
  // donut's centre.
  struct Place {
    float tx, ty, ts, dx, dy, ds;
  };
  const Place places[4] = {
      {0.5f * W - 54, B - 130, 0.9f, 0.5f * W - 49, B - 130, 1.0f},
      {0.5f * W + 32, B - 130, 0.9f, 0.5f * W + 37, B - 130, 1.0f},
      {0.5f * W - 52, B - 152, 0.85f, 0.5f * W - 42, B - 152, 0.95f},
      {0.5f * W + 28, B - 152, 0.85f, 0.5f * W + 29, B - 152, 0.95f},
  };
  std::vector<SlotSpec> slots;
  for (int i = 0; i < 4; ++i) {
    const Place& p = places[i];
    SlotSpec s;
    s.number = i + 1;
    s.backRow = i >= 2;
    s.places = {FamilyPlace{p.tx, p.ty, p.ts}, FamilyPlace{p.dx, p.dy, p.ds}};
    s.drop = {DropArea::Kind::XRange, p.dx + 5, p.dy, 68, 20};
    slots.push_back(s);
  }
  DishFamily trays{"corndog", {"tray", "corndog", "brocolli", "mustard"}, trayRows(), DishRule::HideAllShowMatch, {},
                   "tray_"};
  DishFamily donuts{
      "donut", {"donut", "glaze", "sprinkles"}, donutRows(), DishRule::HideAllShowMatch, &donutOnServiette, "donut_"};
  // The back row lies behind the front row: slots 3 and 4 at the back, then 1 and 2.
  row_ = std::make_unique<PlateRow>(*plates_, std::vector<DishFamily>{trays, donuts}, slots,
                                    PlateRow::BackSort::SlotOrder, std::vector<int>{2, 1, 4, 3});
  trays_ = row_->family("corndog");
  donuts_ = row_->family("donut");

  // Two fries portions after the slots; portion 1 in front of portion 2.
  fries_[1] = placedImage(*plates_, "art/sports_fries.png", 0.5f * W - 125, B - 150, false);
  fries_[0] = placedImage(*plates_, "art/sports_fries.png", 0.5f * W - 133, B - 130, false);
  fries_[0]->name = "fries_1";
  fries_[1]->name = "fries_2";
}

void SportsKitchen::buildDevices() {
  ShiftEngine& shift = *shift_;
  pv::Group& dev = *devices_;
  const float B = bottom_;

  trash_ = std::make_unique<TrashBin>(dev, "art/sports_bin_close.png", "art/sports_bin_open.png", 0.5f * W - 200, B);
  trash_->closed()->name = "trash_bin_close";
  serving_ = std::make_unique<Serving>(shift, *trash_);

  // The donut fryer: a group holding its two pictures and the four fried donuts of a batch.
  fryer_ = pv::newGroup();
  fryer_->x = 0.5f * W + 196;
  fryer_->y = 0.5f * H + 10;
  fryer_->name = "donut_fryer";
  dev.insert(fryer_);
  auto empty = placedImage(*fryer_, "art/sports_donut_fryer_empty.png", 0, 0);
  empty->name = "donut_fryer_off";
  auto cooking = placedImage(*fryer_, "art/sports_donut_fryer_cooking.png", 0, 0, false);
  cooking->name = "donut_fryer_on";
  donutFryer_ = std::make_unique<BatchProducer>(shift, empty, cooking, "donut_fryer_cook", false);
  donutFryer_->onDone = [this] { donutsFried(); };
  const float offsets[4][2] = {{-16, 14}, {16, 16}, {-12, 3}, {20, 5}};
  for (int i = 0; i < 4; ++i) {
    FriedDonut& d = fried_[static_cast<size_t>(i)];
    d.group = pv::newGroup();
    d.group->x = offsets[i][0];
    d.group->y = offsets[i][1];
    d.group->isVisible = false;
    d.group->name = "fried_donut" + std::to_string(i + 1);
    d.cooked = placedImage(*d.group, "art/sports_donut_cooked.png", 0, 0);
    d.whole = placedImage(*d.group, "art/sports_donut_plain.png", 0, 0, false);
    d.whole->name = "fried_donut_whole" + std::to_string(i + 1);
    fryer_->insert(d.group);
  }
  // Places 1 and 2 lie in front of places 3 and 4.
  fried_[0].group->toFront();
  fried_[1].group->toFront();

  glazePot_ = placedImage(dev, "art/sports_ing_donut_glaze.png", 0.5f * W + 120, B - 130, false);
  sprinklesPot_ = placedImage(dev, "art/sports_ing_donut_sprinkles.png", 0.5f * W + 100, B - 158, false);

  chipsFryer_ =
      BatchProducer::bottomCentred(shift, dev, "art/sports_chips_fryer_empty.png", "art/sports_chips_fryer_cooking.png",
                                   0.5f * W - 132, B, "chips_fryer", true);
  chipsFryer_->idle()->name = "chips_fryer_off";
  chipsFryer_->runningPicture()->name = "chips_fryer_on";
  chipsFryer_->onDone = [this] { friesFried(); };

  corndogBin_ = newImageNoDimensions("art/sports_bin_corndog.png");
  everythingBin_ = newImageNoDimensions("art/sports_bin_everything.png");
  for (auto* bin : {&corndogBin_, &everythingBin_}) {
    (*bin)->x = 0.5f * W - 4;
    (*bin)->y = B + 20 - 0.5f * (*bin)->height;
    dev.insert(*bin);
    (*bin)->name = bin == &corndogBin_ ? "corndog_bin" : "everything_bin";
    (*bin)->addTouchListener([this](pv::TouchEvent& e) { return corndogBinTouch(e); });
  }
  everythingBin_->isVisible = false;

  buildWater();

  batterBowl_ = placedImage(dev, "art/sports_batter_bowl.png", 0.5f * W + 180, B - 110, false);

  trayStack_ = newImageNoDimensions("art/sports_tray_stack.png");
  trayStack_->x = 0.5f * W + 100;
  trayStack_->y = B + 10 - 0.5f * trayStack_->height;
  trayStack_->name = "tray_stack";
  dev.insert(trayStack_);
  trayStack_->addTouchListener([this](pv::TouchEvent& e) { return baseBinTouchEvent(e); });

  mustardBottle_ = placedImage(dev, "art/sports_ing_mustard.png", 0.5f * W - 190, B - 150, false);
  mustardBottle_->name = "mustard_bottle";

  // Fries portions: carried straight to a customer from the plates layer.
  for (size_t i = 0; i < fries_.size(); ++i) {
    ServingDragSpec spec;
    spec.dish = kDishChips;
    spec.lift = true;
    spec.afterDrop = [this](bool) { fries_[0]->toFront(); };
    friesDrags_.push_back(serving_->servingDrag(fries_[i], spec));
  }
}

void SportsKitchen::buildWater() {
  pv::Group& dev = *devices_;
  const float x = 0.5f * W + 180, y = bottom_ + 32;
  waterSource_ = newImageNoDimensions("art/sports_ing_bottledwater.png");
  anchor::BottomCenter(waterSource_);
  waterSource_->x = x;
  waterSource_->y = y;
  waterSource_->name = "water_source";
  dev.insert(waterSource_);
  // One bottle serves every grab: hidden and untouchable at rest, handed to the finger by the
  // source.
  bottle_ = placedImage(dev, "art/sports_bottledwater.png", x, y, false);
  bottle_->name = "bottled_water";
  DragHooks hooks;
  hooks.onPress = [this](pv::TouchEvent&) {
    playSfx("sfx_tap");
    bottle_->isVisible = true;
    shift_->view().insertKeepingPlace(bottle_);
    return true;
  };
  hooks.onRelease = [this] {
    bottle_->isVisible = false;
    devices_->insertKeepingPlace(bottle_);
  };
  // Every release ends the bottle: served, thrown away or simply gone.
  hooks.onDrop = [this](float bx, float by) {
    serving_->serveOrTrash(bx, by, kDishWater);
    return true;
  };
  DragOptions options;
  options.grip = Grip::centre();
  options.trash = trash_.get();
  waterDrag_ = std::make_unique<DragObject>(bottle_, hooks, options);
  waterSource_->addTouchListener([this](pv::TouchEvent& e) {
    if (e.phase == pv::TouchPhase::Began) waterDrag_->pickUp(e);
    return true;
  });
}

void SportsKitchen::buildCursors() {
  pv::Group& dev = *devices_;
  const float binX = corndogBin_->x, binY = corndogBin_->y;
  auto cursorImage = [&dev](const std::string& file, float x, float y) {
    auto img = newImageNoDimensions(file);
    img->x = x;
    img->y = y;
    dev.insert(img);
    return img;
  };
  auto spec = [](const std::string& element, DropWindow window) {
    CursorSpec s;
    s.grip = Grip::centre();
    s.passWhenDisabled = true;
    s.element = element;
    s.window = window;
    return s;
  };
  const int cf = trays_;

  CursorSpec c = spec("corndog", DropWindow::exact());
  c.onDrop = [this, cf](float x, float y) {
    trayDrop(
        x, y, corndog_->spec().window, [cf](PlateSlot& s) { return s.flag(cf, "corndog") <= 1; },
        [cf](PlateSlot& s) { ++s.flag(cf, "corndog"); });
  };
  corndog_ = std::make_unique<Cursor>(cursorImage("art/sports_cursor_corndog.png", binX, binY - 40), c);
  corndog_->setEnabled(true);

  CursorSpec b = spec("brocolli", DropWindow::exact());
  b.onDrop = [this, cf](float x, float y) {
    trayDrop(
        x, y, brocolli_->spec().window,
        [cf](PlateSlot& s) { return s.flag(cf, "corndog") > 0 && s.flag(cf, "brocolli") == 0; },
        [cf](PlateSlot& s) { s.flag(cf, "brocolli") = 1; });
  };
  brocolli_ = std::make_unique<Cursor>(cursorImage("art/sports_cursor_brocolli.png", binX + 30, binY - 40), b);

  // The mustard's nozzle lies below and right of the finger, so its window is the tray moved up and
  // left.
  CursorSpec m = spec("mustard", DropWindow::moved(-20, -20));
  m.onPress = [this] { mustardBottle_->isVisible = false; };
  m.afterDrop = [this] { mustardBottle_->isVisible = true; };
  m.onDrop = [this, cf](float x, float y) {
    trayDrop(
        x, y, mustard_->spec().window,
        [cf](PlateSlot& s) { return s.flag(cf, "corndog") >= 1 && s.flag(cf, "mustard") == 0; },
        [cf](PlateSlot& s) { s.flag(cf, "mustard") = 1; });
  };
  mustard_ =
      std::make_unique<Cursor>(cursorImage("art/sports_cursor_mustard.png", mustardBottle_->x, mustardBottle_->y), m);

  CursorSpec bt = spec("batter", DropWindow::exact());
  bt.onDrop = [this](float x, float y) { batterDrop(x, y); };
  batter_ = std::make_unique<Cursor>(cursorImage("art/sports_cursor_batter.png", batterBowl_->x, batterBowl_->y), bt);

  const int df = donuts_;
  // The glaze drips left of and below the finger: its window is the donut moved right and up.
  CursorSpec g = spec("glaze", DropWindow::moved(20, -10));
  g.onDrop = [this, df](float x, float y) {
    donutDrop(
        x, y, glaze_->spec().window,
        [df](PlateSlot& s) { return s.flag(df, "donut") == 1 && s.flag(df, "glaze") == 0; },
        [df](PlateSlot& s) { s.flag(df, "glaze") = 1; });
  };
  glaze_ = std::make_unique<Cursor>(cursorImage("art/sports_cursor_glaze.png", glazePot_->x, glazePot_->y), g);

  CursorSpec sp = spec("sprinkles", DropWindow::exact());
  sp.onDrop = [this, df](float x, float y) {
    donutDrop(
        x, y, sprinkles_->spec().window,
        [df](PlateSlot& s) {
          return s.flag(df, "donut") == 1 && s.flag(df, "glaze") == 1 && s.flag(df, "sprinkles") == 0;
        },
        [df](PlateSlot& s) { s.flag(df, "sprinkles") = 1; });
  };
  sprinkles_ =
      std::make_unique<Cursor>(cursorImage("art/sports_cursor_sprinkles.png", sprinklesPot_->x, sprinklesPot_->y), sp);
}

void SportsKitchen::buildDonutDrags() {
  for (size_t i = 0; i < fried_.size(); ++i) {
    FriedDonut& d = fried_[i];
    DragHooks hooks;
    hooks.onPress = [this, &d](pv::TouchEvent&) {
      playSfx("sfx_tap");
      shift_->view().insertKeepingPlace(d.group);
      d.cooked->isVisible = false;
      d.whole->isVisible = true;
      return true;
    };
    // Back into the fryer before the drop is judged, places 1 and 2 in front again.
    hooks.onRelease = [this, &d] {
      fryer_->insertKeepingPlace(d.group);
      fried_[0].group->toFront();
      fried_[1].group->toFront();
    };
    hooks.onDrop = [this](float x, float y) { return fryerDonutDrop(x, y); };
    hooks.afterDrop = [this, &d](bool used) {
      d.cooked->isVisible = true;
      d.whole->isVisible = false;
      if (!used) return;
      for (const FriedDonut& f : fried_)
        if (f.group->isVisible) return;
      hasDonuts_ = false;
    };
    DragOptions options;
    options.grip = Grip::centre();
    options.trash = trash_.get();
    donutDrags_.push_back(std::make_unique<DragObject>(d.group, hooks, options));
  }
}

bool SportsKitchen::baseBinTouchEvent(pv::TouchEvent& e) {
  if (e.phase != pv::TouchPhase::Began) return true;
  playSfx("sfx_tap");
  PlateSlot* slot = row_->firstFree(trays_);
  if (!slot) return true;
  slot->putBase(trays_, "t", "tray");
  row_->layerNew(*slot, slot->image(trays_, "t")->picture);
  return true;
}

bool SportsKitchen::corndogBinTouch(pv::TouchEvent& e) {
  if (e.phase != pv::TouchPhase::Began) return true;
  const pv::Bounds b = e.target->contentBounds();
  const float w = b.xMax - b.xMin, h = b.yMax - b.yMin;
  // Only the top 40 % of the bin gives anything.
  if (!(e.y > b.yMin && e.y < b.yMax - 0.6f * h)) return false;
  if (e.x > b.xMin && e.x < b.xMax - 0.4f * w) {
    playSfx("sfx_tap");
    corndog_->pickUp(e);
    return true;
  }
  if (everythingBin_->isVisible && e.x > b.xMin + 0.4f * w && e.x < b.xMax) {
    playSfx("sfx_tap");
    brocolli_->pickUp(e);
    return true;
  }
  return false;
}

void SportsKitchen::trayDrop(float x, float y, const DropWindow& window, const std::function<bool(PlateSlot&)>& allows,
                             const std::function<void(PlateSlot&)>& add) {
  PlateSlot* slot = row_->firstAt(trays_, "t", x, y, window, allows);
  if (!slot) return;
  add(*slot);
  slot->checkWhichSandwichToShow(trays_);
}

void SportsKitchen::donutDrop(float x, float y, const DropWindow& window, const std::function<bool(PlateSlot&)>& allows,
                              const std::function<void(PlateSlot&)>& add) {
  PlateSlot* slot = row_->firstAt(donuts_, "dp", x, y, window, allows);
  if (!slot) return;
  add(*slot);
  slot->checkWhichSandwichToShow(donuts_);
}

void SportsKitchen::batterDrop(float x, float y) {
  if (hasDonuts_) return;
  // Strictly inside the fryer across, and more than 30 px inside it from its top and bottom.
  const pv::Bounds b = fryer_->contentBounds();
  if (!(x > b.xMin && x < b.xMax && y > b.yMin + 30 && y < b.yMax - 30)) return;
  if (donutFryer_->start()) hasDonuts_ = true;
}

void SportsKitchen::donutsFried() {
  playSfx("sfx_sizzle");
  for (FriedDonut& d : fried_) {
    d.group->isVisible = true;
    d.cooked->isVisible = true;
    d.whole->isVisible = false;
  }
}

bool SportsKitchen::fryerDonutDrop(float x, float y) {
  // The slots first, by x only: a free slot whose drop rect spans x takes the donut as it is.
  PlateSlot* slot = row_->firstDropAt(x, y, [](PlateSlot& s) { return !s.occupied; });
  if (slot) {
    slot->place(donuts_, "dp");
    slot->flag(donuts_, "donut") = 1;
    return true;
  }
  if (shift_->offerToCustomers(x, y, kDishPlainDonut)) return true;
  return serving_->trash(x, y);
}

void SportsKitchen::friesFried() {
  fries_[0]->toFront();
  for (auto& p : fries_) p->isVisible = true;
}

void SportsKitchen::applyUnlocks(int maxLevel) {
  const RestaurantData& data = shift_->data();
  const bool everything = maxLevel >= data.unlockAt("brocolli");
  corndogBin_->isVisible = !everything;
  everythingBin_->isVisible = everything;
  brocolli_->setEnabled(everything);

  const bool mustard = maxLevel >= data.unlockAt("mustard");
  mustardBottle_->isVisible = mustard;
  mustard_->setEnabled(mustard);

  const bool batter = maxLevel >= data.unlockAt("donutbatter");
  batterBowl_->isVisible = batter;
  batter_->setEnabled(batter);

  const bool glaze = maxLevel >= data.unlockAt("donutglaze");
  glazePot_->isVisible = glaze;
  glaze_->setEnabled(glaze);

  const bool sprinkles = maxLevel >= kSprinklesUnlock;
  sprinklesPot_->isVisible = sprinkles;
  sprinkles_->setEnabled(sprinkles);

  donutFryer_->setUnlocked(true);
  chipsFryer_->setUnlocked(maxLevel >= data.unlockAt("chipsfryer"));
}

void SportsKitchen::applyDeviceSettings() {
  const std::string& key = shift_->data().upgradeKey;
  tables_->applyUpgrade(upgradeLevel(key, "tables"));
  chipsFryer_->runMs = friesMs(upgradeLevel(key, "chipsfryer"));
  donutFryer_->runMs = donutFryMs(upgradeLevel(key, "donutbatter"), upgradeLevel(key, "donutfryer"));
}

}  // namespace

std::unique_ptr<Kitchen> makeSportsKitchen() { return std::make_unique<SportsKitchen>(); }

}  // namespace game
