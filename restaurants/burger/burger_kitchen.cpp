/*
 * Builds and runs the counter where buns, meat, toppings, fries and cola become dishes that are
 * dragged out to be served. A press on a bin puts a bun on a free plate or starts a cook unit.
 * Dropping meat, garnish or ketchup on a bun sets a flag on that plate, and the plate row then
 * looks for the dish that matches its flags. Fries and cola skip the plates and are dragged from
 * where they are made. buildKitchen must run before the other overrides, because it sets the shift
 * pointer and creates the objects they change.
 */
#include "restaurants/burger/burger_kitchen.h"

#include <array>
#include <memory>

#include "core/globals.h"
#include "core/images.h"
#include "core/sounds.h"
#include "platform/runtime.h"
#include "platform/sprite.h"
#include "restaurants/kitchen/batch_producer.h"
#include "restaurants/kitchen/cook_unit.h"
#include "restaurants/kitchen/dispenser.h"
#include "restaurants/kitchen/drag.h"
#include "restaurants/kitchen/pictures.h"
#include "restaurants/kitchen/plate_row.h"
#include "restaurants/kitchen/scenery.h"
#include "restaurants/kitchen/serving.h"

namespace game {

namespace {

constexpr float W = ShiftEngine::W, H = ShiftEngine::H;

// Dish tables of the two plate families; `b`, the bare bun, is shown only by the bread bin. Flags:
// bread, meat, lettuce, tomato.
std::vector<DishRow> burgerRows() {
  // The number after the flags is the dish number, which is the menu position: bb is 1 and blt is
  // 5. It is 0 for the bare bun, bl and bt, which are not on the menu.
  const std::vector<DishRow> rows = {
      {"b", "", {1, 0, 0, 0}, 0, true, 0, 0},     {"bb", "", {1, 1, 0, 0}, 1, false, 0, 0},
      {"bbl", "", {1, 1, 1, 0}, 2, false, 0, -5}, {"bblt", "", {1, 1, 1, 1}, 3, false, 0, -5},
      {"bbt", "", {1, 1, 0, 1}, 4, false, 0, 0},  {"blt", "", {1, 0, 1, 1}, 5, false, 0, 0},
      {"bl", "", {1, 0, 1, 0}, 0, false, 0, 0},   {"bt", "", {1, 0, 0, 1}, 0, false, 0, 0},
  };
  std::vector<DishRow> out = rows;
  // The key completes the file name, so "bbl" gives art/burger_dish_burger_bbl.png, the picture
  // its order icon also uses.
  for (DishRow& r : out) r.file = "art/burger_dish_burger_" + r.key + ".png";
  return out;
}

// Flags: bread, meat (sausage), ketchup.
std::vector<DishRow> hotdogRows() {
  // Dish numbers go on from the burgers: bun and ketchup, {1, 0, 1}, is bk, dish 7.
  std::vector<DishRow> out = {{"b", "", {1, 0, 0}, 0, true, 0, 0},
                              {"bs", "", {1, 1, 0}, 6, false, 0, 0},
                              {"bk", "", {1, 0, 1}, 7, false, 0, 0},
                              {"bsk", "", {1, 1, 1}, 8, false, 0, 0}};
  for (DishRow& r : out) r.file = "art/burger_dish_hotdog_" + r.key + ".png";
  return out;
}

// Length of the cola fill at normal speed. Upgrades leave it alone and change the sprite's time
// scale instead, which applyDeviceSettings works out from this value.
constexpr std::int64_t kFillAnimationMs = 5000;

// The two upgrades add up: patties 3 and fryer 3 give 5000 - 1000 - 1000 = 3000 ms. Levels other
// than 2 and 3 take nothing off.
int pattyCookMs(int patties, int fryer) {
  int ms = 5000;
  if (patties == 2) ms -= 500;
  if (patties == 3) ms -= 1000;
  if (fryer == 2) ms -= 500;
  if (fryer == 3) ms -= 1000;
  return ms;
}

// Unlike patties, sausages gain from level 1 on, 500 ms a level: sausages 3 and fryer 3 give 5500
// - 1500 - 1000 = 3000 ms. A sausage level outside 1 to 3 takes nothing off.
int sausageCookMs(int sausages, int fryer) {
  int ms = 5500;
  if (sausages >= 1 && sausages <= 3) ms -= 500 * sausages;
  if (fryer == 2) ms -= 500;
  if (fryer == 3) ms -= 1000;
  return ms;
}

// The steps grow along the table: 500, 600, then 700 ms less.
int friesMs(int deepfryer) {
  return static_cast<int>(msByLevel({5000, 4500, 3900, 3200}, deepfryer));
}

// The first two entries are equal, so the gain in speed begins with the third.
int fillMs(int cdispenser) {
  return static_cast<int>(msByLevel({5000, 5000, 4500, 4000}, cdispenser));
}

// Many callbacks set up here capture this or pointers to members, so the kitchen must stay at one
// address and outlive the scene objects that can still call them.
class BurgerKitchen : public Kitchen {
 public:
  void buildKitchen(ShiftEngine& shift) override;
  void resetKitchen() override;
  void applyUnlocks(int maxLevel) override;
  void applyDeviceSettings() override;
  void clearKitchen() override;

 private:
  // One cola tap: its touch area, fill animation and cup, and the dispenser that runs them.
  struct Tap {
    pv::Ref<pv::RectShape> area;
    pv::Ref<pv::Sprite> fill;
    pv::Ref<pv::Image> cup;
    std::unique_ptr<Dispenser> dispenser;
    std::unique_ptr<DragObject> drag;
  };

  void buildPlates();
  void buildDevices();
  void putBun(int family);
  void breadBinTouch(pv::TouchEvent& e);
  void meatBinTouch(pv::TouchEvent& e);
  void attachMeatDrag(CookUnit& unit, bool patty);
  // A topping dropped on the first plate of `family` whose bun lies under (x, y).
  void topPlate(int family, const std::string& flag, float x, float y);

  // Null until buildKitchen; applyUnlocks and applyDeviceSettings read the restaurant data through
  // it.
  ShiftEngine* shift_ = nullptr;
  pv::Group* devices_ = nullptr;
  pv::Group* plates_ = nullptr;

  std::unique_ptr<TablesPictures> tables_;
  std::array<pv::Ref<pv::Image>, 3> machine_;
  // A fixed array because the tap callbacks hold pointers to its elements; a container that moves
  // them would leave those pointers dangling.
  std::array<Tap, 3> taps_;
  pv::Ref<pv::Image> ketchupIdle_, ketchupHeld_, garnishBin_, lettuce_, tomato_;
  // Read by the press handlers, because the garnish pieces and the held bottle take touches even
  // while hidden.
  bool garnishEnabled_ = false, ketchupEnabled_ = false;
  // Declared before serving_, which is built on it, so serving_ is destroyed first.
  std::unique_ptr<TrashBin> trash_;
  std::unique_ptr<Serving> serving_;
  std::unique_ptr<BatchProducer> fryer_;
  pv::Ref<pv::Image> breadBin_, breadRight_, meatBin_, meatRight_;
  std::array<pv::Ref<pv::Image>, 2> fries_;
  // Index 0 is the front pan or sausage place, and the bins fill it first.
  std::array<std::unique_ptr<CookUnit>, 2> grill_, sausage_;
  std::unique_ptr<PlateRow> plateRow_;
  int burgerFamily_ = 0, hotdogFamily_ = 1;
  // Keeps the drags for garnish, ketchup, fries and meat alive; the cola drags live in their Tap.
  std::vector<std::unique_ptr<DragObject>> drags_;
  // Handed to a cook unit when it starts. They begin at the base times and are replaced by
  // applyDeviceSettings.
  std::int64_t pattyMs_ = 5000, sausageMs_ = 5500;
};

void BurgerKitchen::buildKitchen(ShiftEngine& shift) {
  shift_ = &shift;
  devices_ = shift.layers.devices.get();
  plates_ = shift.layers.plates.get();
  shift.buildScenery("art/Resto_1_BG.png");
  tables_ = std::make_unique<TablesPictures>(shift, "art/burger_tables1.png", "art/burger_tables2.png", 0.5f * W,
                                             0.5f * H - 10);
  buildCounterBand(shift, 120, 0.12f, 0.17f, 0.24f);
  buildServingBar(shift, "art/burger_serving_bar.png", 0.5f * W, H);
  // The plates are one picture on the counter, and the slot positions in buildPlates are written
  // separately, so moving one means moving the other.
  auto platesPic = newImageNoDimensions("art/burger_plates.png");
  platesPic->x = 0.5f * W + 12;
  platesPic->y = 0.5f * H + 46;
  shift.layers.counter->insert(platesPic);

  // Must come before buildDevices, where attachMeatDrag copies the family numbers found here into
  // its drop handlers.
  buildPlates();
  buildDevices();
  // Plate dishes are trashable, so their drags are attached once the trash bin exists.
  serving_->attachDishDrags(*plateRow_, burgerFamily_);
  serving_->attachDishDrags(*plateRow_, hotdogFamily_);
}

void BurgerKitchen::buildPlates() {
  DishFamily burger;
  burger.name = "burger";
  // This order must match the flag columns of burgerRows(): the second name is the second column,
  // and so on.
  burger.flagNames = {"bread", "meat", "lettuce", "tomato"};
  burger.rows = burgerRows();
  burger.rule = DishRule::ShowIfHidden;
  burger.namePrefix = "burger_dish_burger_";
  DishFamily hotdog;
  hotdog.name = "hotdog";
  hotdog.flagNames = {"bread", "meat", "ketchup"};
  hotdog.rows = hotdogRows();
  hotdog.rule = DishRule::ShowIfHidden;
  hotdog.namePrefix = "burger_dish_hotdog_";
  // Slots 1 and 2 are the burger plates, 3 and 4 the hotdog plates; each family numbers its own
  // plates 1 (front) and 2 (back). Built front pair first, as they are drawn.
  auto slot = [](int number, int ctr, bool burgerPlate, float x, float y) {
    SlotSpec s;
    s.number = number;
    s.ctr = ctr;
    s.backRow = ctr == 2;
    // There is one place per family, in the order the families are passed to PlateRow: burger at
    // 0, hotdog at 1. The family left empty has no place on that plate.
    s.places = {std::nullopt, std::nullopt};
    s.places[burgerPlate ? 0 : 1] = FamilyPlace{x, y, 1};
    return s;
  };
  std::vector<SlotSpec> slots = {
      slot(1, 1, true, 0.5f * W - 28, 0.5f * H + 48),
      slot(3, 1, false, 0.5f * W + 53, 0.5f * H + 50),
      slot(2, 2, true, 0.5f * W - 24, 0.5f * H + 23),
      slot(4, 2, false, 0.5f * W + 50, 0.5f * H + 26),
  };
  plateRow_ = std::make_unique<PlateRow>(*plates_, std::vector<DishFamily>{burger, hotdog}, std::move(slots),
                                         PlateRow::BackSort::ShownBackRowToBack);
  // Looked up by name so that the rest of the kitchen need not rely on the order of the families.
  burgerFamily_ = plateRow_->family("burger");
  hotdogFamily_ = plateRow_->family("hotdog");
}

// Creation order matters: the trash bin comes before the serving built on it, the serving before
// the fries and cola drags, and the cook units before their meat drags.
void BurgerKitchen::buildDevices() {
  ShiftEngine& shift = *shift_;
  pv::Group& dev = *devices_;
  const float bottom = H - shift.oy;

  // Drinks machine: three pictures, three taps as wide as the one-tap picture, fills and cups.
  for (int i = 0; i < 3; ++i) {
    auto pic = placedImage(dev, "art/burger_drinks_machine_size" + std::to_string(i + 1) + ".png",
                           i == 1 ? 0.5f * W - 188 : 0.5f * W - 170, 0.5f * H + 18, false);
    machine_[static_cast<size_t>(i)] = pic;
  }
  // The touch areas are measured from the one-tap picture, whichever picture is shown later.
  const float mx = machine_[0]->x, my = machine_[0]->y, mw = machine_[0]->width, mh = machine_[0]->height;
  for (int i = 0; i < 3; ++i) {
    // Three strips side by side, the second centred on the machine: with a width of 50 their
    // centres are at mx - 50, mx and mx + 50.
    auto area = pv::newRect(mx + static_cast<float>(i - 1) * mw, my, mw, mh, &dev);
    area->isVisible = false;
    // The strip is not drawn but must still take presses; applyDeviceSettings later switches this
    // off for taps the machine lacks.
    area->isHitTestable = true;
    area->name = "tap" + std::to_string(i + 1);
    taps_[static_cast<size_t>(i)].area = area;
  }

  ketchupIdle_ = placedImage(dev, "art/burger_ketchup_0.png", 0.5f * W + 100, 0.5f * H + 13, false);
  ketchupHeld_ = placedImage(dev, "art/burger_ketchup_1.png", ketchupIdle_->x, ketchupIdle_->y, false);
  // Touchable while hidden, so a press on the resting bottle can reach this one and start a drag
  // at once.
  ketchupHeld_->isHitTestable = true;

  garnishBin_ = placedImage(dev, "art/burger_garnish_bin.png", 0.5f * W + 165, 0.5f * H + 23, false);
  lettuce_ = newImageNoDimensions("art/burger_part_lettuce.png");
  lettuce_->x = garnishBin_->x - 18;
  lettuce_->y = garnishBin_->y;
  tomato_ = newImageNoDimensions("art/burger_part_tomato.png");
  tomato_->x = garnishBin_->x + 25;
  tomato_->y = garnishBin_->y;
  for (auto* piece : {&lettuce_, &tomato_}) {
    (*piece)->isVisible = false;
    (*piece)->isHitTestable = true;
    dev.insert(*piece);
  }

  trash_ =
      std::make_unique<TrashBin>(dev, "art/burger_bin_close.png", "art/burger_bin_open.png", 0.5f * W - 200, bottom);
  trash_->closed()->name = "trash_bin_close";
  serving_ = std::make_unique<Serving>(shift, *trash_);

  fryer_ = BatchProducer::bottomCentred(shift, dev, "art/burger_chip_fryer_0.png", "art/burger_chip_fryer_1.png",
                                        0.5f * W - 130, bottom, "fryer", true);
  fryer_->idle()->name = "chip_fryer_off";

  auto stove = newImageNoDimensions("art/burger_cooker_1.png");
  breadBin_ = newImageNoDimensions("art/burger_bread_bin_0.png");
  anchor::BottomCenter(breadBin_);
  breadBin_->x = 0.5f * W - 4;
  breadBin_->y = bottom + 20;
  anchor::BottomCenter(stove);
  // Placed from the bread bin's width, so the bin is created first even though the stove goes into
  // the group before it.
  stove->x = breadBin_->x + breadBin_->width + 15;
  stove->y = bottom;
  dev.insert(stove);
  dev.insert(breadBin_);
  // The bin is anchored at its bottom edge and this picture is placed by its centre, so half the
  // height is taken off to make the two coincide.
  breadRight_ =
      placedImage(dev, "art/burger_bread_bin_1.png", breadBin_->x, breadBin_->y - 0.5f * breadBin_->height, false);
  meatBin_ = newImageNoDimensions("art/burger_meat_bin_0.png");
  anchor::BottomCenter(meatBin_);
  meatBin_->x = breadBin_->x + breadBin_->width;
  meatBin_->y = bottom;
  dev.insert(meatBin_);
  meatRight_ = placedImage(dev, "art/burger_meat_bin_1.png", meatBin_->x, meatBin_->y - 0.5f * meatBin_->height, false);
  breadBin_->name = "bread_bin";
  meatBin_->name = "meat_bin";
  for (auto* b : {&breadBin_, &breadRight_})
    (*b)->addTouchListener([this](pv::TouchEvent& e) {
      breadBinTouch(e);
      return true;
    });
  for (auto* b : {&meatBin_, &meatRight_})
    (*b)->addTouchListener([this](pv::TouchEvent& e) {
      meatBinTouch(e);
      return true;
    });

  std::array<pv::Ref<pv::Image>, 2> pans;
  // Back pan first, so that the front one, 25 lower and full size, overlaps it.
  for (int i = 1; i >= 0; --i) {
    auto pan = newImageNoDimensions("art/burger_cooking_pan.png");
    pan->x = stove->x - (i == 0 ? 60 : 65);
    pan->y = stove->y - (i == 0 ? 80 : 105);
    if (i == 1) pan->xScale = pan->yScale = 0.9f;
    dev.insert(pan);
    pans[static_cast<size_t>(i)] = pan;
  }

  const float fx[2] = {0.5f * W - 82, 0.5f * W - 90}, fy[2] = {0.5f * H + 28, 0.5f * H + 48};
  for (size_t i = 0; i < 2; ++i) {
    fries_[i] = placedImage(dev, "art/burger_dish_fries.png", fx[i], fy[i], false);
    fries_[i]->name = "fries" + std::to_string(i + 1);
  }

  // Grill slots on the pans, sausage slots on the hob; each on device timers of the shift.
  auto cookUnit = [&](const std::string& item, float x, float y, float rotation, int number) {
    // The item name selects three pictures: "cooking1" loads art/burger_cooking1_raw.png and its
    // cooked and spoilt versions.
    CookUnitSpec spec;
    spec.rawFile = "art/burger_" + item + "_raw.png";
    spec.cookedFile = "art/burger_" + item + "_cooked.png";
    spec.spoiltFile = "art/burger_" + item + "_spoilt.png";
    spec.x = x;
    spec.y = y;
    spec.rotation = rotation;
    spec.number = number;
    return std::make_unique<CookUnit>(shift, dev, spec);
  };
  for (size_t i = 0; i < 2; ++i)
    grill_[i] = cookUnit("cooking1", pans[i]->x + 15, pans[i]->y - 10, 0, static_cast<int>(i) + 1);
  const float sx[2] = {0.5f * W + 192, 0.5f * W + 182}, sy[2] = {0.5f * H + 70 - shift.oy, 0.5f * H + 55 - shift.oy};
  for (size_t i = 0; i < 2; ++i) sausage_[i] = cookUnit("cooking2", sx[i], sy[i], 20, static_cast<int>(i) + 1);
  for (auto& s : grill_) attachMeatDrag(*s, true);
  for (auto& s : sausage_) attachMeatDrag(*s, false);

  // Fill sprites and cups of the three taps.
  auto sheet = pv::newImageSheet("art/spr_burger_dish_cola.png", 39, 85, 13);
  const float offX[3] = {-35, 1, 40}, offY[3] = {4, 3, 3};
  for (size_t i = 0; i < 3; ++i) {
    pv::SequenceData seq;
    seq.name = "animatedrinks";
    seq.start = 1;
    seq.count = 13;
    seq.time = static_cast<int>(kFillAnimationMs);
    // Played once so that the Ended event arrives; it is what finishes the fill.
    seq.loopCount = 1;
    auto fill = pv::newSprite(sheet, {seq}, &dev);
    fill->x = mx + offX[i];
    fill->y = my + offY[i];
    fill->isVisible = false;
    taps_[i].fill = fill;
  }
  for (size_t i = 0; i < 3; ++i) {
    // Offset from the fill sprite so the standing cup appears where the filling one was.
    auto cup = placedImage(dev, "art/burger_dish_cola.png", taps_[i].fill->x + 1, taps_[i].fill->y + 12, false);
    cup->name = "cola" + std::to_string(i + 1);
    taps_[i].cup = cup;
  }
  // Each tap fills one cup, which then stands under it until it is served or trashed; the fill is
  // an animation, so it runs on after the shift stops and only shows its cup.
  for (Tap& t : taps_) {
    Tap* tap = &t;
    DispenserSpec spec;
    spec.startOn = DispenserSpec::StartOn::Release;
    spec.handsOff = false;
    spec.pressSound = "sfx_beverage";
    spec.runWork = [tap] {
      tap->fill->isVisible = true;
      // The sprite still rests on its last frame from the fill before, so it is rewound first.
      tap->fill->setFrame(1);
      tap->fill->play();
    };
    t.dispenser = std::make_unique<Dispenser>(shift, t.area, spec);
    // Reached through finishWork() in the sprite listener below. The cup then stays until its drag
    // reports it used.
    t.dispenser->onReady = [tap] { tap->cup->isVisible = true; };
    t.fill->addSpriteListener([tap](const pv::SpriteEvent& e) {
      if (e.phase != pv::SpritePhase::Ended) return;
      tap->fill->isVisible = false;
      tap->dispenser->finishWork();
    });
  }

  // Garnish bin: a press where no piece covers it lays out the piece of that half.
  garnishBin_->addTouchListener([this](pv::TouchEvent& e) {
    // The left half lays out lettuce and the right half tomato. This shows the piece; carrying it
    // is the job of the piece's own drag below.
    if (e.phase != pv::TouchPhase::Began || !garnishEnabled_) return true;
    const pv::Bounds b = garnishBin_->contentBounds();
    if (inLeftHalf(b, e.x))
      lettuce_->isVisible = true;
    else if (inRightHalf(b, e.x))
      tomato_->isVisible = true;
    return true;
  });
  for (auto* piece : {&lettuce_, &tomato_}) {
    // Worked out now and captured by value, because the loop pointer is gone by the time a drop
    // happens.
    const bool isLettuce = piece == &lettuce_;
    pv::Ref<pv::Image> img = *piece;
    DragHooks hooks;
    hooks.onPress = [this, img](pv::TouchEvent&) {
      if (!garnishEnabled_) return false;
      img->toFront();
      img->isVisible = true;
      return true;
    };
    hooks.onDrop = [this, isLettuce](float x, float y) {
      topPlate(burgerFamily_, isLettuce ? "lettuce" : "tomato", x, y);
      return true;  // a piece always hides after its drop; garnish is unlimited
    };
    drags_.push_back(std::make_unique<DragObject>(img, std::move(hooks)));
  }

  // Ketchup: a tap on the idle bottle lifts it; the held bottle is dragged onto hotdogs.
  ketchupIdle_->addTouchListener([this](pv::TouchEvent& e) {
    if (e.phase != pv::TouchPhase::Began) return true;
    playSfx("sfx_tap");
    if (ketchupIdle_->isVisible) {
      ketchupIdle_->isVisible = false;
      ketchupHeld_->isVisible = true;
      ketchupHeld_->toFront();
    }
    return true;
  });
  {
    DragHooks hooks;
    // Swaps the bottles itself, since a press can land here without the idle bottle's listener
    // having run.
    hooks.onPress = [this](pv::TouchEvent&) {
      if (!ketchupEnabled_) return false;
      playSfx("sfx_tap");
      ketchupHeld_->toFront();
      ketchupIdle_->isVisible = false;
      ketchupHeld_->isVisible = true;
      return true;
    };
    // Reports true even when no hotdog was hit: ketchup does not run out, and afterDrop brings
    // back the resting bottle either way.
    hooks.onDrop = [this](float x, float y) {
      topPlate(hotdogFamily_, "ketchup", x, y);
      return true;
    };
    hooks.afterDrop = [this](bool) { ketchupIdle_->isVisible = true; };
    drags_.push_back(std::make_unique<DragObject>(ketchupHeld_, std::move(hooks)));
  }

  // One batch gives two portions. The second stands lower on the counter, so it is kept in front
  // here and again after each drop.
  fryer_->onDone = [this] {
    fries_[1]->toFront();
    fries_[0]->isVisible = fries_[1]->isVisible = true;
  };
  for (auto& f : fries_) {
    ServingDragSpec spec;
    spec.dish = 10;
    spec.afterDrop = [this](bool) { fries_[1]->toFront(); };
    drags_.push_back(serving_->servingDrag(f, spec));
  }
  for (Tap& t : taps_) {
    Tap* tap = &t;
    ServingDragSpec spec;
    spec.dish = 9;
    spec.pressSound = "";
    // A cup dropped where nothing takes it is still under the tap, so the dispenser is told only
    // when it was used.
    spec.afterDrop = [tap](bool used) {
      if (used) tap->dispenser->taken();
    };
    t.drag = serving_->servingDrag(t.cup, spec);
  }
}

// The flag is set before the check because the check works from the flags: bun and patty {1, 1, 0,
// 0} plus lettuce becomes {1, 1, 1, 0}, which is bbl. A drop that hits no bun changes nothing.
void BurgerKitchen::topPlate(int family, const std::string& flag, float x, float y) {
  if (PlateSlot* p = plateRow_->firstAt(family, "b", x, y)) {
    p->flag(family, flag) = 1;
    p->checkWhichSandwichToShow(family);
  }
}

// Does nothing when the family's two plates are both taken.
void BurgerKitchen::putBun(int family) {
  if (PlateSlot* p = plateRow_->firstFree(family)) {
    p->putBase(family, "b", "bread");
    // A back bun goes to the bottom of the layer and a front bun one place higher, so the nearer
    // plate is not covered by the farther one.
    plates_->insert(p->ctr() == 1 ? 1 : 0, p->image(family, "b")->picture);
  }
}

// Serves both bin pictures and so measures the halves on the one touched. The right half gives
// hotdog buns once breadRight_ is shown; before that a press there just makes the tap sound.
void BurgerKitchen::breadBinTouch(pv::TouchEvent& e) {
  if (e.phase != pv::TouchPhase::Began) return;
  playSfx("sfx_tap");
  const pv::Bounds b = e.target->contentBounds();
  if (inLeftHalf(b, e.x))
    putBun(burgerFamily_);
  else if (inRightHalf(b, e.x) && breadRight_->isVisible)
    putBun(hotdogFamily_);
}

// One press starts one piece, on the first free unit, and is ignored apart from the sound when
// both are busy. The right half needs meatRight_ to be shown.
void BurgerKitchen::meatBinTouch(pv::TouchEvent& e) {
  if (e.phase != pv::TouchPhase::Began) return;
  playSfx("sfx_tap");
  const pv::Bounds b = e.target->contentBounds();
  if (inLeftHalf(b, e.x)) {
    for (auto& s : grill_)
      if (s->isFree()) {
        s->start(pattyMs_);
        return;
      }
  } else if (inRightHalf(b, e.x) && meatRight_->isVisible) {
    for (auto& s : sausage_)
      if (s->isFree()) {
        s->start(sausageMs_);
        return;
      }
  }
}

// The cooked and spoilt pictures of a unit share these handlers, which ask the unit for its state
// at the moment of the drop.
void BurgerKitchen::attachMeatDrag(CookUnit& unit, bool patty) {
  CookUnit* s = &unit;
  unit.onCooked = [this, s] {
    playSfx("sfx_sizzle");
    // A cooked item is lifted over every layer so it can be carried across the counter.
    shift_->view().insertKeepingPlace(s->cookedImage());
  };
  const int family = patty ? burgerFamily_ : hotdogFamily_;
  for (const auto& img : {unit.cookedImage(), unit.spoiltImage()}) {
    pv::Ref<pv::Image> item = img;
    DragHooks hooks;
    hooks.onPress = [this, s, item, patty](pv::TouchEvent&) {
      playSfx("sfx_tap");
      // Holds the spoil timer while the piece is carried; the drop handler resumes it if the piece
      // was not used on a plate.
      s->pauseSpoil();
      if (patty)
        shift_->view().insertKeepingPlace(item);
      else
        item->toFront();
      return true;
    };
    // Tries a plate first, then the trash, and returns false when neither takes the piece. Spoilt
    // meat skips the plate step, so the trash is its one way out.
    hooks.onDrop = [this, s, family](float x, float y) {
      if (s->cooked()) {
        if (PlateSlot* p = plateRow_->firstAt(family, "b", x, y)) {
          p->flag(family, "meat") = 1;
          // The unit is emptied only if the plate accepts the change. Otherwise the piece is kept
          // and the drop goes on to the trash test.
          if (p->checkWhichSandwichToShow(family)) {
            s->empty();
            return true;
          }
        }
      }
      // Resumed before the trash test so that a piece going back to its pan keeps ageing; one that
      // is already spoilt has nothing left to resume.
      if (!s->spoilt()) s->resumeSpoil();
      if (serving_->trash(x, y)) {
        s->empty();
        return true;
      }
      return false;
    };
    DragOptions options;
    options.trash = trash_.get();
    // A patty once lifted stays drawn above every layer.
    options.returnToHomeParent = false;
    drags_.push_back(std::make_unique<DragObject>(item, std::move(hooks), options));
  }
}

// Slots are numbered from 1, so the loop runs up to and including size(). Plates and cook units
// are emptied whatever they hold.
void BurgerKitchen::resetKitchen() {
  for (int n = 1; n <= plateRow_->size(); ++n) plateRow_->slot(n).clearAll();
  for (auto& s : grill_) s->hideAll();
  for (auto& s : sausage_) s->hideAll();
}

void BurgerKitchen::applyUnlocks(int maxLevel) {
  const RestaurantData& data = shift_->data();
  // One unlock opens both right halves, so hotdog buns and sausages arrive together. The level
  // itself counts: an unlock at 4 is closed at 3 and open at 4.
  breadRight_->isVisible = meatRight_->isVisible = maxLevel >= data.unlockAt("sausages");
  // Tomato has no check of its own and opens with lettuce.
  garnishEnabled_ = maxLevel >= data.unlockAt("lettuce");
  garnishBin_->isVisible = garnishEnabled_;
  ketchupEnabled_ = maxLevel >= data.unlockAt("ketchup");
  ketchupIdle_->isVisible = ketchupEnabled_;
  fryer_->setUnlocked(maxLevel >= data.unlockAt("deepfryer"));
}

// Copies the current upgrade levels into devices that already exist, so it has to run again after
// a level changes.
void BurgerKitchen::applyDeviceSettings() {
  const std::string& key = shift_->data().upgradeKey;
  tables_->applyUpgrade(upgradeLevel(key, "tables"));
  fryer_->runMs = friesMs(upgradeLevel(key, "deepfryer"));
  const int cdispenser = upgradeLevel(key, "cdispenser");
  // Levels 1 and 2 have their own picture; any other value takes the third.
  const int picture = cdispenser == 1 ? 1 : cdispenser == 2 ? 2 : 3;
  for (int i = 0; i < 3; ++i) machine_[static_cast<size_t>(i)]->isVisible = i + 1 == picture;
  // Picture 1 works the middle tap, picture 2 the left and middle ones, and picture 3 all three.
  for (int tap = 1; tap <= 3; ++tap)
    taps_[static_cast<size_t>(tap - 1)].area->isHitTestable = picture == 3 || tap == 2 || (picture == 2 && tap == 1);
  // This level speeds up patties and sausages alike; the chip fryer has its own upgrade,
  // "deepfryer".
  const int fryer = upgradeLevel(key, "fryer");
  pattyMs_ = pattyCookMs(upgradeLevel(key, "patties"), fryer);
  sausageMs_ = sausageCookMs(upgradeLevel(key, "sausages"), fryer);
  const std::int64_t fill = fillMs(cdispenser);
  // The fill has no timer of its own, so its speed is the upgrade: for 4000 ms the scale is 5000 /
  // 4000 = 1.25.
  for (Tap& t : taps_) t.fill->timeScale = static_cast<float>(kFillAnimationMs) / static_cast<float>(fill);
}

void BurgerKitchen::clearKitchen() {
  // Only the burger plates are cleared from view; the hotdog plates stay as they were.
  for (int n = 1; n <= plateRow_->size(); ++n) plateRow_->slot(n).hideFamily(burgerFamily_);
  for (auto& f : fries_) f->isVisible = false;
  // Stops cooking and spoiling from running on after the kitchen is cleared.
  for (auto& s : grill_) s->cancelTimers();
  for (auto& s : sausage_) s->cancelTimers();
}

}  // namespace

// The result is not usable until buildKitchen has been called on it with a shift.
std::unique_ptr<Kitchen> makeBurgerKitchen() { return std::make_unique<BurgerKitchen>(); }

}  // namespace game
