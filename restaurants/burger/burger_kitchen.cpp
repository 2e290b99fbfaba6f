#include "restaurants/burger/burger_kitchen.h"

#include <array>
#include <memory>

#include "core/globals.h"
#include "core/images.h"
#include "core/sounds.h"
#include "platform/runtime.h"
#include "restaurants/devices.h"

namespace game {

namespace {

constexpr float W = ShiftEngine::W, H = ShiftEngine::H;

// Dish tables of the two plate families; row 0 is the bare bun. Flags: bread, meat, lettuce,
// tomato.
const std::vector<DishRow> kBurgerRows = {
    {"b", {1, 0, 0, 0}, 0, 0},     {"bb", {1, 1, 0, 0}, 1, 0},  {"bbl", {1, 1, 1, 0}, 2, -5},
    {"bblt", {1, 1, 1, 1}, 3, -5}, {"bbt", {1, 1, 0, 1}, 4, 0}, {"blt", {1, 0, 1, 1}, 5, 0},
    {"bl", {1, 0, 1, 0}, 0, 0},    {"bt", {1, 0, 0, 1}, 0, 0},
};
// Flags: bread, meat (sausage), ketchup.
const std::vector<DishRow> kHotdogRows = {
    {"b", {1, 0, 0}, 0, 0}, {"bs", {1, 1, 0}, 6, 0}, {"bk", {1, 0, 1}, 7, 0}, {"bsk", {1, 1, 1}, 8, 0}};

// Unlock thresholds of maxLevelReached.
constexpr int kHotdogUnlock = 3;
constexpr int kGarnishUnlock = 7;
constexpr int kKetchupUnlock = 9;
constexpr int kFryerUnlock = 14;

constexpr std::int64_t kFillAnimationMs = 5000;

int pattyCookMs(int patties, int fryer) {
  int ms = 5000;
  if (patties == 2) ms -= 500;
  if (patties == 3) ms -= 1000;
  if (fryer == 2) ms -= 500;
  if (fryer == 3) ms -= 1000;
  return ms;
}

int sausageCookMs(int sausages, int fryer) {
  int ms = 5500;
  if (sausages >= 1 && sausages <= 3) ms -= 500 * sausages;
  if (fryer == 2) ms -= 500;
  if (fryer == 3) ms -= 1000;
  return ms;
}

int friesMs(int deepfryer) {
  switch (deepfryer) {
    case 1:
      return 4500;
    case 2:
      return 3900;
    case 3:
      return 3200;
    default:
      return 5000;
  }
}

int fillMs(int cdispenser) {
  if (cdispenser == 2) return 4500;
  if (cdispenser == 3) return 4000;
  return 5000;
}

// True when x lies strictly inside the left (or right) half of bounds.
bool inLeftHalf(const pv::Bounds& b, float x) { return x > b.xMin && x < 0.5f * (b.xMin + b.xMax); }
bool inRightHalf(const pv::Bounds& b, float x) { return x > 0.5f * (b.xMin + b.xMax) && x < b.xMax; }

class BurgerKitchen : public Kitchen {
 public:
  void buildKitchen(ShiftEngine& shift) override;
  void resetKitchen() override;
  void applyUnlocks(int maxLevel) override;
  void applyDeviceSettings() override;
  void clearKitchen() override;

 private:
  void buildDevices();
  void buildPlates();
  void sortBackPlates();
  void breadBinTouch(pv::TouchEvent& e);
  void meatBinTouch(pv::TouchEvent& e);
  void attachMeatDrag(CookSlot& slot, bool patty);
  void attachPlateDrag(AssemblyPlate& plate);
  void attachServingDrag(const pv::Ref<pv::Image>& item, int dish, bool tapSound, std::function<void()> afterDrop);
  bool serveOrTrash(float x, float y, int dish);

  ShiftEngine* shift_ = nullptr;
  pv::Group* devices_ = nullptr;
  pv::Group* plates_ = nullptr;

  pv::Ref<pv::Image> tables1_, tables2_;
  std::array<pv::Ref<pv::Image>, 3> machine_;
  std::unique_ptr<TapDispenser> drinks_;
  pv::Ref<pv::Image> ketchupIdle_, ketchupHeld_, garnishBin_, lettuce_, tomato_;
  bool garnishEnabled_ = false, ketchupEnabled_ = false;
  std::unique_ptr<TrashBin> trash_;
  std::unique_ptr<BatchProducer> fryer_;
  pv::Ref<pv::Image> breadBin_, breadRight_, meatBin_, meatRight_;
  std::array<pv::Ref<pv::Image>, 2> fries_;
  std::array<std::unique_ptr<CookSlot>, 2> grill_, sausage_;
  std::array<std::unique_ptr<AssemblyPlate>, 2> burgerPlates_, hotdogPlates_;
  std::int64_t pattyMs_ = 5000, sausageMs_ = 5500;
};

void BurgerKitchen::buildKitchen(ShiftEngine& shift) {
  shift_ = &shift;
  devices_ = shift.layers.devices.get();
  plates_ = shift.layers.plates.get();
  shift.buildScenery("art/Resto_1_BG.png");

  tables1_ = newImageNoDimensions("art/burger_tables1.png");
  tables2_ = newImageNoDimensions("art/burger_tables2.png");
  for (auto* t : {&tables1_, &tables2_}) {
    (*t)->x = 0.5f * W;
    (*t)->y = 0.5f * H - 10;
    shift.view().insert(*t);
  }
  tables2_->isVisible = false;

  pv::Group& counter = *shift.layers.counter;
  auto band = pv::newRect(0.5f * W, 0, shift.visibleW, 120, &counter);
  band->setFillColor(0.12f, 0.17f, 0.24f);
  band->anchorY = 1;
  band->y = H - shift.oy;
  auto bar = newImageNoDimensions("art/burger_serving_bar.png");
  anchor::BottomCenter(bar);
  bar->x = 0.5f * W;
  bar->y = H;
  counter.insert(bar);
  auto platesPic = newImageNoDimensions("art/burger_plates.png");
  platesPic->x = 0.5f * W + 12;
  platesPic->y = 0.5f * H + 46;
  counter.insert(platesPic);

  buildPlates();
  buildDevices();
  // Plate dishes are trashable, so their drags are attached once the trash bin exists.
  for (auto& p : burgerPlates_) attachPlateDrag(*p);
  for (auto& p : hotdogPlates_) attachPlateDrag(*p);
}

void BurgerKitchen::buildPlates() {
  const float bx[2] = {0.5f * W - 28, 0.5f * W - 24}, by[2] = {0.5f * H + 48, 0.5f * H + 23};
  const float hx[2] = {0.5f * W + 53, 0.5f * W + 50}, hy[2] = {0.5f * H + 50, 0.5f * H + 26};
  for (int i = 0; i < 2; ++i) {
    burgerPlates_[static_cast<size_t>(i)] = std::make_unique<AssemblyPlate>(
        *plates_, "art/burger_dish_burger_", std::vector<std::string>{"bread", "meat", "lettuce", "tomato"},
        kBurgerRows, bx[i], by[i], i + 1);
    hotdogPlates_[static_cast<size_t>(i)] = std::make_unique<AssemblyPlate>(
        *plates_, "art/burger_dish_hotdog_", std::vector<std::string>{"bread", "meat", "ketchup"}, kHotdogRows, hx[i],
        hy[i], i + 1);
  }
}

void BurgerKitchen::buildDevices() {
  ShiftEngine& shift = *shift_;
  pv::Group& dev = *devices_;
  const float bottom = H - shift.oy;

  // Drinks machine: three pictures, three taps as wide as the one-tap picture, fills and cups.
  for (int i = 0; i < 3; ++i) {
    auto pic = newImageNoDimensions("art/burger_drinks_machine_size" + std::to_string(i + 1) + ".png");
    pic->x = i == 1 ? 0.5f * W - 188 : 0.5f * W - 170;
    pic->y = 0.5f * H + 18;
    pic->isVisible = false;
    dev.insert(pic);
    machine_[static_cast<size_t>(i)] = pic;
  }
  const float mx = machine_[0]->x, my = machine_[0]->y, mw = machine_[0]->width, mh = machine_[0]->height;
  drinks_ = std::make_unique<TapDispenser>(3);
  drinks_->pressSound = "sfx_beverage";
  for (int i = 0; i < 3; ++i) {
    auto area = pv::newRect(mx + static_cast<float>(i - 1) * mw, my, mw, mh, &dev);
    area->isVisible = false;
    area->isHitTestable = true;
    area->name = "tap" + std::to_string(i + 1);
    drinks_->taps[static_cast<size_t>(i)].area = area;
  }

  ketchupIdle_ = newImageNoDimensions("art/burger_ketchup_0.png");
  ketchupIdle_->x = 0.5f * W + 100;
  ketchupIdle_->y = 0.5f * H + 13;
  ketchupIdle_->isVisible = false;
  dev.insert(ketchupIdle_);
  ketchupHeld_ = newImageNoDimensions("art/burger_ketchup_1.png");
  ketchupHeld_->x = ketchupIdle_->x;
  ketchupHeld_->y = ketchupIdle_->y;
  ketchupHeld_->isVisible = false;
  ketchupHeld_->isHitTestable = true;
  dev.insert(ketchupHeld_);

  garnishBin_ = newImageNoDimensions("art/burger_garnish_bin.png");
  garnishBin_->x = 0.5f * W + 165;
  garnishBin_->y = 0.5f * H + 23;
  garnishBin_->isVisible = false;
  dev.insert(garnishBin_);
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

  fryer_ = std::make_unique<BatchProducer>(shift, dev, "art/burger_chip_fryer_0.png", "art/burger_chip_fryer_1.png",
                                           0.5f * W - 130, bottom, "fryer");
  fryer_->idle()->name = "chip_fryer_off";

  auto stove = newImageNoDimensions("art/burger_cooker_1.png");
  breadBin_ = newImageNoDimensions("art/burger_bread_bin_0.png");
  anchor::BottomCenter(breadBin_);
  breadBin_->x = 0.5f * W - 4;
  breadBin_->y = bottom + 20;
  anchor::BottomCenter(stove);
  stove->x = breadBin_->x + breadBin_->width + 15;
  stove->y = bottom;
  dev.insert(stove);
  dev.insert(breadBin_);
  breadRight_ = newImageNoDimensions("art/burger_bread_bin_1.png");
  breadRight_->x = breadBin_->x;
  breadRight_->y = breadBin_->y - 0.5f * breadBin_->height;
  breadRight_->isVisible = false;
  dev.insert(breadRight_);
  meatBin_ = newImageNoDimensions("art/burger_meat_bin_0.png");
  anchor::BottomCenter(meatBin_);
  meatBin_->x = breadBin_->x + breadBin_->width;
  meatBin_->y = bottom;
  dev.insert(meatBin_);
  meatRight_ = newImageNoDimensions("art/burger_meat_bin_1.png");
  meatRight_->x = meatBin_->x;
  meatRight_->y = meatBin_->y - 0.5f * meatBin_->height;
  meatRight_->isVisible = false;
  dev.insert(meatRight_);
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
    fries_[i] = newImageNoDimensions("art/burger_dish_fries.png");
    fries_[i]->x = fx[i];
    fries_[i]->y = fy[i];
    fries_[i]->isVisible = false;
    fries_[i]->name = "fries" + std::to_string(i + 1);
    dev.insert(fries_[i]);
  }

  for (size_t i = 0; i < 2; ++i) {
    grill_[i] = std::make_unique<CookSlot>(shift, dev, "art/burger_cooking1_raw.png", "art/burger_cooking1_cooked.png",
                                           "art/burger_cooking1_spoilt.png", pans[i]->x + 15, pans[i]->y - 10, 0,
                                           static_cast<int>(i) + 1);
  }
  const float sx[2] = {0.5f * W + 192, 0.5f * W + 182}, sy[2] = {0.5f * H + 70 - shift.oy, 0.5f * H + 55 - shift.oy};
  for (size_t i = 0; i < 2; ++i) {
    sausage_[i] =
        std::make_unique<CookSlot>(shift, dev, "art/burger_cooking2_raw.png", "art/burger_cooking2_cooked.png",
                                   "art/burger_cooking2_spoilt.png", sx[i], sy[i], 20, static_cast<int>(i) + 1);
  }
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
    seq.loopCount = 1;
    auto fill = pv::newSprite(sheet, {seq}, &dev);
    fill->x = mx + offX[i];
    fill->y = my + offY[i];
    fill->isVisible = false;
    drinks_->taps[i].fill = fill;
  }
  for (size_t i = 0; i < 3; ++i) {
    auto cup = newImageNoDimensions("art/burger_dish_cola.png");
    cup->x = drinks_->taps[i].fill->x + 1;
    cup->y = drinks_->taps[i].fill->y + 12;
    cup->isVisible = false;
    cup->name = "cola" + std::to_string(i + 1);
    dev.insert(cup);
    drinks_->taps[i].cup = cup;
  }
  drinks_->attach();

  // Garnish bin: a press where no piece covers it lays out the piece of that half.
  garnishBin_->addTouchListener([this](pv::TouchEvent& e) {
    if (e.phase != pv::TouchPhase::Began || !garnishEnabled_) return true;
    const pv::Bounds b = garnishBin_->contentBounds();
    if (inLeftHalf(b, e.x))
      lettuce_->isVisible = true;
    else if (inRightHalf(b, e.x))
      tomato_->isVisible = true;
    return true;
  });
  for (auto* piece : {&lettuce_, &tomato_}) {
    const bool isLettuce = piece == &lettuce_;
    pv::Ref<pv::Image> img = *piece;
    DragSpec spec;
    spec.onPress = [this, img](pv::TouchEvent&) {
      if (!garnishEnabled_) return false;
      img->toFront();
      img->isVisible = true;
      return true;
    };
    spec.onDrop = [this, isLettuce](float x, float y) {
      std::vector<AssemblyPlate*> plates = {burgerPlates_[0].get(), burgerPlates_[1].get()};
      if (AssemblyPlate* p = plateAt(plates, x, y)) {
        p->flag(isLettuce ? "lettuce" : "tomato") = 1;
        p->checkWhichSandwichToShow();
        sortBackPlates();
      }
      return true;  // a piece always hides after its drop; garnish is unlimited
    };
    makeDraggable(img, std::move(spec));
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
    DragSpec spec;
    spec.onPress = [this](pv::TouchEvent&) {
      if (!ketchupEnabled_) return false;
      playSfx("sfx_tap");
      ketchupHeld_->toFront();
      ketchupIdle_->isVisible = false;
      ketchupHeld_->isVisible = true;
      return true;
    };
    spec.onDrop = [this](float x, float y) {
      std::vector<AssemblyPlate*> plates = {hotdogPlates_[0].get(), hotdogPlates_[1].get()};
      if (AssemblyPlate* p = plateAt(plates, x, y)) {
        p->flag("ketchup") = 1;
        p->checkWhichSandwichToShow();
        sortBackPlates();
      }
      return true;
    };
    spec.afterDrop = [this] { ketchupIdle_->isVisible = true; };
    makeDraggable(ketchupHeld_, std::move(spec));
  }

  fryer_->onDone = [this] {
    fries_[1]->toFront();
    fries_[0]->isVisible = fries_[1]->isVisible = true;
  };
  for (auto& f : fries_) attachServingDrag(f, 10, true, [this] { fries_[1]->toFront(); });
  for (auto& t : drinks_->taps) attachServingDrag(t.cup, 9, false, nullptr);
}

void BurgerKitchen::sortBackPlates() {
  std::vector<pv::Ref<pv::DisplayObject>> back;
  for (const auto& child : plates_->children())
    if (child->isVisible) {
      for (auto& p : burgerPlates_)
        for (auto& img : p->images())
          if (img == child && p->ctr() == 2) back.push_back(child);
      for (auto& p : hotdogPlates_)
        for (auto& img : p->images())
          if (img == child && p->ctr() == 2) back.push_back(child);
    }
  for (auto& obj : back) obj->toBack();
}

bool BurgerKitchen::serveOrTrash(float x, float y, int dish) {
  if (shift_->offerToCustomers(x, y, dish)) return true;
  if (trash_->contains(x, y)) {
    trash_->close();
    return true;
  }
  return false;
}

void BurgerKitchen::attachServingDrag(const pv::Ref<pv::Image>& item, int dish, bool tapSound,
                                      std::function<void()> afterDrop) {
  DragSpec spec;
  spec.trash = trash_.get();
  spec.onPress = [tapSound](pv::TouchEvent& e) {
    if (tapSound) playSfx("sfx_tap");
    // A carried cup or portion passes over the other devices, not under them.
    if (e.target) e.target->toFront();
    return true;
  };
  spec.onDrop = [this, dish](float x, float y) { return serveOrTrash(x, y, dish); };
  spec.afterDrop = std::move(afterDrop);
  makeDraggable(item, std::move(spec));
}

void BurgerKitchen::attachPlateDrag(AssemblyPlate& plate) {
  const auto& rows = plate.rows();
  for (size_t i = 0; i < plate.images().size(); ++i) {
    pv::Ref<pv::Image> img = plate.images()[i];
    const int dish = rows[i].ndx;
    AssemblyPlate* p = &plate;
    DragSpec spec;
    spec.trash = trash_.get();
    spec.onPress = [this, img](pv::TouchEvent&) {
      playSfx("sfx_tap");
      shift_->view().insertKeepingPlace(img);
      return true;
    };
    spec.onRelease = [this, img] {
      plates_->insertKeepingPlace(img);
      sortBackPlates();
    };
    spec.onDrop = [this, p, dish](float x, float y) {
      if (!serveOrTrash(x, y, dish)) return false;
      p->clear();
      return true;
    };
    makeDraggable(img, std::move(spec));
  }
}

void BurgerKitchen::breadBinTouch(pv::TouchEvent& e) {
  if (e.phase != pv::TouchPhase::Began) return;
  playSfx("sfx_tap");
  const pv::Bounds b = e.target->contentBounds();
  if (inLeftHalf(b, e.x)) {
    std::vector<AssemblyPlate*> plates = {burgerPlates_[0].get(), burgerPlates_[1].get()};
    if (AssemblyPlate* p = firstFreePlate(plates)) {
      p->putBase("bread");
      plates_->insert(p->ctr() == 1 ? 1 : 0, p->base());
    }
  } else if (inRightHalf(b, e.x) && breadRight_->isVisible) {
    std::vector<AssemblyPlate*> plates = {hotdogPlates_[0].get(), hotdogPlates_[1].get()};
    if (AssemblyPlate* p = firstFreePlate(plates)) {
      p->putBase("bread");
      plates_->insert(p->ctr() == 1 ? 1 : 0, p->base());
    }
  }
}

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

void BurgerKitchen::attachMeatDrag(CookSlot& slot, bool patty) {
  CookSlot* s = &slot;
  slot.onCooked = [this, s] {
    playSfx("sfx_sizzle");
    // A cooked item is lifted over every layer so it can be carried across the counter.
    shift_->view().insertKeepingPlace(s->cookedImage());
  };
  for (const auto& img : {slot.cookedImage(), slot.spoiltImage()}) {
    pv::Ref<pv::Image> item = img;
    DragSpec spec;
    spec.trash = trash_.get();
    spec.onPress = [this, s, item, patty](pv::TouchEvent&) {
      playSfx("sfx_tap");
      s->pauseSpoil();
      if (patty)
        shift_->view().insertKeepingPlace(item);
      else
        item->toFront();
      return true;
    };
    spec.onDrop = [this, s, patty](float x, float y) {
      if (s->cooked()) {
        auto& fam = patty ? burgerPlates_ : hotdogPlates_;
        std::vector<AssemblyPlate*> plates = {fam[0].get(), fam[1].get()};
        if (AssemblyPlate* p = plateAt(plates, x, y)) {
          p->flag("meat") = 1;
          const bool shown = p->checkWhichSandwichToShow();
          sortBackPlates();
          if (shown) {
            s->empty();
            return true;
          }
        }
      }
      if (!s->spoilt()) s->resumeSpoil();
      if (trash_->contains(x, y)) {
        trash_->close();
        s->empty();
        return true;
      }
      return false;
    };
    makeDraggable(item, std::move(spec));
  }
}

void BurgerKitchen::resetKitchen() {
  for (auto& p : burgerPlates_) p->clear();
  for (auto& p : hotdogPlates_) p->clear();
  for (auto& s : grill_) s->hideAll();
  for (auto& s : sausage_) s->hideAll();
}

void BurgerKitchen::applyUnlocks(int maxLevel) {
  breadRight_->isVisible = meatRight_->isVisible = maxLevel >= kHotdogUnlock;
  garnishEnabled_ = maxLevel >= kGarnishUnlock;
  garnishBin_->isVisible = garnishEnabled_;
  ketchupEnabled_ = maxLevel >= kKetchupUnlock;
  ketchupIdle_->isVisible = ketchupEnabled_;
  fryer_->setUnlocked(maxLevel >= kFryerUnlock);
}

void BurgerKitchen::applyDeviceSettings() {
  const std::string& key = shift_->data().upgradeKey;
  const int tables = upgradeLevel(key, "tables");
  tables2_->isVisible = tables == 3;
  tables1_->isVisible = tables != 3;
  fryer_->runMs = friesMs(upgradeLevel(key, "deepfryer"));
  const int cdispenser = upgradeLevel(key, "cdispenser");
  const int picture = cdispenser == 1 ? 1 : cdispenser == 2 ? 2 : 3;
  for (int i = 0; i < 3; ++i) machine_[static_cast<size_t>(i)]->isVisible = i + 1 == picture;
  for (int tap = 1; tap <= 3; ++tap)
    drinks_->setTapEnabled(tap, picture == 3 || tap == 2 || (picture == 2 && tap == 1));
  const int fryer = upgradeLevel(key, "fryer");
  pattyMs_ = pattyCookMs(upgradeLevel(key, "patties"), fryer);
  sausageMs_ = sausageCookMs(upgradeLevel(key, "sausages"), fryer);
  drinks_->setFillTime(fillMs(cdispenser), kFillAnimationMs);
}

void BurgerKitchen::clearKitchen() {
  // Only the burger plates are cleared from view; the hotdog plates stay as they were.
  for (auto& p : burgerPlates_) p->hideAll();
  for (auto& f : fries_) f->isVisible = false;
  for (auto& s : grill_) s->cancelTimers();
  for (auto& s : sausage_) s->cancelTimers();
}

}  // namespace

std::unique_ptr<Kitchen> makeBurgerKitchen() { return std::make_unique<BurgerKitchen>(); }

}  // namespace game
