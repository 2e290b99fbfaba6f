// The bakery's kitchen: four cake slots fed by the cake pile, vanilla and cherry icing, the one-cake
// oven that bakes and then ruins a cake left in it, the cupcake pile, the iced-drink dispenser with
// its two cups, up to three coffee dispensers, and the trash bin.
#include "restaurants/bakery/bakery_kitchen.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/images.h"
#include "core/sounds.h"
#include "restaurants/bakery/bakery_data.h"
#include "restaurants/kitchen/batch_producer.h"
#include "restaurants/kitchen/cursor.h"
#include "restaurants/kitchen/dispenser.h"
#include "restaurants/kitchen/drag.h"
#include "restaurants/kitchen/oven.h"
#include "restaurants/kitchen/pictures.h"
#include "restaurants/kitchen/plate_row.h"
#include "restaurants/kitchen/scenery.h"
#include "restaurants/kitchen/serving.h"

namespace game {

namespace {

constexpr float W = ShiftEngine::W, H = ShiftEngine::H;

// The three cakes by key: what the slot's flags make of a plain cake, and the dish it bakes into.
struct CakeKind {
  const char* key;
  const char* art;
  int ndx;
};
constexpr CakeKind kCakes[] = {
    {"cr", "reg", bakery::kCakeReg}, {"cv", "vanilla", bakery::kCakeVanilla}, {"cc", "cherry", bakery::kCakeCherry}};

// Slot centres (1, 2 front; 3, 4 behind them, drawn smaller) and the size of their drop rects.
struct SlotPlace {
  float x, y;
  bool backRow;
};
constexpr SlotPlace kSlots[4] = {
    {0.5f * W - 34, 0.5f * H + 50, false},
    {0.5f * W + 42, 0.5f * H + 50, false},
    {0.5f * W - 32, 0.5f * H + 28, true},
    {0.5f * W + 38, 0.5f * H + 28, true},
};
constexpr float kBackRowScale = 0.95f;
constexpr float kDropRectW = 68, kDropRectH = 20;

class BakeryKitchen : public Kitchen {
 public:
  void buildKitchen(ShiftEngine& shift) override;
  void resetKitchen() override;
  void applyUnlocks(int maxLevel) override;
  void applyDeviceSettings() override;
  void clearKitchen() override;

 private:
  void buildCakeLine();
  void buildOven();
  void buildIcing();
  void buildCupcakes();
  void buildIcedDrinks();
  void buildCoffee();
  void attachRawCakeDrag(PlateSlot& slot, const CakeKind& cake);
  void baseBinTouchEvent(pv::TouchEvent& e);
  bool plainUnbaked(const PlateSlot& slot) const;

  ShiftEngine* shift_ = nullptr;
  pv::Group* devices_ = nullptr;
  pv::Group* plates_ = nullptr;

  std::unique_ptr<TablesPictures> tables_;
  std::unique_ptr<TrashBin> trashBin_;
  std::unique_ptr<Serving> serving_;

  // The cake line: one row of four slots; the unbaked cakes ("pizza", the family the icing rule
  // acts on) and the baked ones share each slot's occupancy.
  std::unique_ptr<PlateRow> row_;
  int raw_ = 0, baked_ = 1;
  std::vector<std::unique_ptr<DragObject>> rawDrags_;
  pv::Ref<pv::Image> cakePile_;
  std::unique_ptr<Oven> oven_;

  struct Icing {
    pv::Ref<pv::Image> pot;
    std::unique_ptr<Cursor> cursor;
  };
  Icing vanilla_, cherry_;

  pv::Ref<pv::Image> cupcakePile_, cupcake_;
  std::unique_ptr<DragObject> cupcakeDrag_;

  std::unique_ptr<BatchProducer> icedDispenser_;
  std::array<pv::Ref<pv::Image>, 2> icedCups_;
  std::array<std::unique_ptr<DragObject>, 2> icedDrags_;

  struct Coffee {
    pv::Ref<pv::Group> group;
    pv::Ref<pv::Image> blank, refill, finish, cup;
    float builtX = 0;
    std::unique_ptr<Dispenser> dispenser;
    std::unique_ptr<DragObject> cupDrag;
  };
  std::array<Coffee, 3> coffee_;
};

void BakeryKitchen::buildKitchen(ShiftEngine& shift) {
  // The kitchen is the bakery's only while the shift being built is the bakery's.
  if (cur_resto != "bakery") return;
  shift_ = &shift;
  devices_ = shift.layers.devices.get();
  plates_ = shift.layers.plates.get();
  shift.buildScenery("art/Resto_4_BG.png");
  tables_ = std::make_unique<TablesPictures>(shift, "art/bakery_tables1.png", "art/bakery_tables2.png", 0.5f * W,
                                             0.5f * H - 10);
  buildServingBar(shift, "art/bakery_serving_bar.png", 0.5f * W, H);

  // Every carried item opens the bin's lid and may end in it, so the bin comes first; its pictures
  // move to the top of the devices layer once the rest stands.
  trashBin_ = std::make_unique<TrashBin>(*devices_, "art/bakery_bin_close.png", "art/bakery_bin_open.png",
                                         0.5f * W + 170, H - shift.oy);
  trashBin_->closed()->name = "trash_bin_close";
  serving_ = std::make_unique<Serving>(shift, *trashBin_);

  // Devices layer, back to front: coffee dispensers, cake pile, cupcake pile and cupcake, oven, the
  // iced-drink dispenser, the pots and cursors (vanilla over cherry), the bin.
  buildCoffee();
  cakePile_ = newImageNoDimensions("art/bakery_cake_pile.png");
  cakePile_->x = 0.5f * W - 38;
  cakePile_->y = H - 27 - 0.5f * cakePile_->height;
  cakePile_->name = "cake_pile";
  devices_->insert(cakePile_);
  cakePile_->addTouchListener([this](pv::TouchEvent& e) {
    baseBinTouchEvent(e);
    return true;
  });
  buildCupcakes();
  buildOven();
  buildIcedDrinks();
  buildIcing();
  devices_->insert(trashBin_->open());
  devices_->insert(trashBin_->closed());

  // Plates layer: the slots' cakes (with their drop rects), then the iced-drink cups, then the
  // coffee cups.
  buildCakeLine();
  for (auto& cup : icedCups_) plates_->insert(cup);
  for (auto& c : coffee_) plates_->insert(c.cup);
}

void BakeryKitchen::buildCakeLine() {
  DishFamily raw;
  raw.name = "pizza";
  raw.flagNames = {"reg", "vanilla", "cherry"};
  raw.rule = DishRule::HideAllShowMatch;
  raw.namePrefix = "cake_";
  raw.rows = {
      {"cr", "art/bakery_cake_uncooked_reg.png", {1, 0, 0}, 0, true},
      {"cv", "art/bakery_cake_uncooked_vanilla.png", {1, 1, 0}, 0, false},
      {"cc", "art/bakery_cake_uncooked_cherry.png", {1, 0, 1}, 0, false},
  };
  DishFamily baked;
  baked.name = "baked";
  baked.rule = DishRule::HideAllShowMatch;
  baked.namePrefix = "cake_";
  for (const CakeKind& c : kCakes)
    baked.rows.push_back(
        {std::string(c.key) + "_served", "art/bakery_cake_" + std::string(c.art) + ".png", {}, c.ndx, true});
  // Built from slot 4 to slot 1, so that slot 4's cakes lie furthest back in the layer.
  std::vector<SlotSpec> slots;
  for (int i = 3; i >= 0; --i) {
    const SlotPlace& p = kSlots[i];
    const FamilyPlace place{p.x, p.y, p.backRow ? kBackRowScale : 1.0f};
    SlotSpec spec;
    spec.number = i + 1;
    spec.backRow = p.backRow;
    spec.places = {place, place};
    spec.drop = {DropArea::Kind::XRange, p.x, p.y, kDropRectW, kDropRectH};
    slots.push_back(spec);
  }
  row_ = std::make_unique<PlateRow>(*plates_, std::vector<DishFamily>{raw, baked}, std::move(slots),
                                    PlateRow::BackSort::ShownBackRowToBack);
  raw_ = row_->family("pizza");
  baked_ = row_->family("baked");
  for (int n = 1; n <= 4; ++n)
    for (const CakeKind& c : kCakes) attachRawCakeDrag(row_->slot(n), c);
  // A baked cake goes to a customer or the trash; it never goes back into the oven.
  serving_->attachDishDrags(*row_, baked_);
}

void BakeryKitchen::attachRawCakeDrag(PlateSlot& slot, const CakeKind& cake) {
  DishImage* img = slot.image(raw_, cake.key);
  if (!img) return;
  pv::Ref<pv::DisplayObject> picture = img->picture;
  PlateSlot* s = &slot;
  DragHooks hooks = ovenFeedHooks(
      *shift_, *oven_, *serving_, *plates_, picture, cake.key, [this] { row_->sortBackPlates(); },
      [this, s] { s->clearFamily(raw_); });
  DragOptions options;
  options.trash = trashBin_.get();
  rawDrags_.push_back(std::make_unique<DragObject>(picture, std::move(hooks), options));
}

void BakeryKitchen::baseBinTouchEvent(pv::TouchEvent& e) {
  if (e.phase != pv::TouchPhase::Began) return;
  playSfx("sfx_tap");
  PlateSlot* slot = row_->firstFree(raw_);
  if (!slot) return;
  slot->putBase(raw_, "cr", "reg");
  row_->layerNew(*slot, slot->image(raw_, "cr")->picture);
}

bool BakeryKitchen::plainUnbaked(const PlateSlot& slot) const {
  return slot.flag(raw_, "reg") == 1 && slot.flag(raw_, "vanilla") == 0 && slot.flag(raw_, "cherry") == 0;
}

void BakeryKitchen::buildOven() {
  OvenSpec spec;
  spec.backFile = "art/italian_oven_back.png";
  spec.glowFile = "art/italian_oven_cooking.png";
  spec.frontFile = "art/italian_oven_front.png";
  spec.doorClosedFile = "art/italian_oven_door_closed.png";
  spec.doorOpenFile = "art/italian_oven_door_open.png";
  spec.x = 0.5f * W + 196;
  spec.y = 0.5f * H + 25;
  spec.itemX = -7;
  spec.itemY = 15;
  for (const CakeKind& c : kCakes)
    spec.items.push_back({c.key, "art/bakery_cake_uncooked_" + std::string(c.art) + ".png",
                          "art/bakery_cake_baked_" + std::string(c.art) + ".png", c.ndx});
  spec.ruinedFile = "art/bakery_cake_ruined.png";
  spec.cookKey = "ovencook";
  spec.burnKey = "ovenburn";
  oven_ = std::make_unique<Oven>(*shift_, *devices_, spec, *serving_);
  oven_->burnMs = bakery::kBurnMs;
  // A baked cake put down over the counter lands on the first free slot whose x range holds it.
  oven_->place = [this](const std::string& key, float x, float y) {
    PlateSlot* slot = row_->firstDropAt(x, y, [](PlateSlot& s) { return !s.occupied; });
    if (!slot) return false;
    slot->place(baked_, key + "_served");
    row_->layerNew(*slot, slot->image(baked_, key + "_served")->picture);
    return true;
  };
}

void BakeryKitchen::buildIcing() {
  struct Spec {
    Icing* icing;
    const char* name;
    float x, y;
  };
  // The cherry pot and cursor lie behind the vanilla ones.
  const Spec specs[] = {{&cherry_, "cherry", 0.5f * W + 110, 0.5f * H + 30},
                        {&vanilla_, "vanilla", 0.5f * W + 115, 0.5f * H + 55}};
  for (const Spec& s : specs) {
    s.icing->pot = placedImage(*devices_, std::string("art/bakery_icing_") + s.name + ".png", s.x, s.y, false);
  }
  for (const Spec& s : specs) {
    auto image = placedImage(*devices_, std::string("art/bakery_cursor_") + s.name + ".png", s.x, s.y);
    image->name = std::string("cursor_") + s.name;
    CursorSpec spec;
    spec.grip = Grip::centre();
    spec.passWhenDisabled = false;
    spec.element = s.name;
    spec.onDrop = [this, element = std::string(s.name)](float x, float y) {
      // The first slot whose unbaked-cake picture holds the point and that holds a plain unbaked
      // cake takes the icing.
      PlateSlot* slot =
          row_->firstAt(raw_, "cr", x, y, DropWindow::exact(), [this](PlateSlot& p) { return plainUnbaked(p); });
      if (!slot) return;
      slot->flag(raw_, element) = 1;
      slot->checkWhichSandwichToShow(raw_);
    };
    s.icing->cursor = std::make_unique<Cursor>(image, std::move(spec));
  }
}

void BakeryKitchen::buildCupcakes() {
  cupcakePile_ = newImageNoDimensions("art/bakery_cupcake_pile.png");
  cupcakePile_->x = 0.5f * W + 58;
  cupcakePile_->y = H - 33 - 0.5f * cupcakePile_->height;
  cupcakePile_->isVisible = false;
  cupcakePile_->name = "cupcake_pile";
  devices_->insert(cupcakePile_);
  cupcake_ = placedImage(*devices_, "art/bakery_cupcake.png", cupcakePile_->x, cupcakePile_->y, false);
  cupcake_->name = "cupcake";

  DragHooks hooks;
  hooks.onPress = [this](pv::TouchEvent&) {
    playSfx("sfx_tap");
    cupcake_->isVisible = true;
    shift_->view().insertKeepingPlace(cupcake_);
    return true;
  };
  hooks.onRelease = [this] {
    cupcake_->isVisible = false;
    devices_->insertKeepingPlace(cupcake_);
  };
  // Every cupcake is a fresh one: served, thrown away or refused, it ends hidden at the pile.
  hooks.onDrop = [this](float x, float y) {
    serving_->serveOrTrash(x, y, bakery::kCupcake);
    return true;
  };
  DragOptions options;
  options.grip = Grip::centre();
  options.trash = trashBin_.get();
  cupcakeDrag_ = std::make_unique<DragObject>(cupcake_, std::move(hooks), options);
  cupcakePile_->addTouchListener([this](pv::TouchEvent& e) {
    if (e.phase == pv::TouchPhase::Began) cupcakeDrag_->pickUp(e);
    return true;
  });
}

void BakeryKitchen::buildIcedDrinks() {
  icedDispenser_ =
      BatchProducer::bottomCentred(*shift_, *devices_, "art/bakery_dispenser_iceddrink_0.png",
                                   "art/bakery_dispenser_iceddrink_1.png", 0.5f * W - 156, H - shift_->oy - 6, "fryer",
                                   /*startOnTouch=*/true);
  icedDispenser_->idle()->name = "dispenser_iceddrink_off";
  icedDispenser_->runningPicture()->name = "dispenser_iceddrink_on";
  const float cx[2] = {0.5f * W - 82, 0.5f * W - 90}, cy[2] = {0.5f * H + 24, 0.5f * H + 44};
  for (size_t i = 0; i < 2; ++i) {
    icedCups_[i] = newImageNoDimensions("art/bakery_drink_iceddrink.png");
    icedCups_[i]->x = cx[i];
    icedCups_[i]->y = cy[i];
    icedCups_[i]->isVisible = false;
    icedCups_[i]->name = "iceddrink" + std::to_string(i + 1);
  }
  // A run fills both places, whether their cups still stand or not: never more than two drinks.
  icedDispenser_->onDone = [this] {
    icedCups_[1]->toFront();
    for (auto& cup : icedCups_) cup->isVisible = true;
  };
  for (size_t i = 0; i < 2; ++i) {
    ServingDragSpec spec;
    spec.dish = bakery::kIcedDrink;
    spec.lift = true;
    spec.grip = Grip::keepOffset();
    spec.afterDrop = [this](bool) { icedCups_[1]->toFront(); };
    icedDrags_[i] = serving_->servingDrag(icedCups_[i], std::move(spec));
  }
}

void BakeryKitchen::buildCoffee() {
  for (size_t i = 0; i < 3; ++i) {
    Coffee& c = coffee_[i];
    const int index = static_cast<int>(i) + 1;
    c.builtX = 0.5f * W - 260 + 42.0f * static_cast<float>(index);
    c.group = pv::newGroup();
    c.group->x = c.builtX;
    c.group->y = 0.5f * H + 10;
    c.group->isVisible = false;
    c.group->name = "coffee_dispenser" + std::to_string(index);
    devices_->insert(c.group);
    c.blank = newImageNoDimensions("art/italian_coffee_blank.png");
    c.refill = newImageNoDimensions("art/italian_coffee_refill.png");
    c.finish = newImageNoDimensions("art/italian_coffee_finish.png");
    for (auto* img : {&c.blank, &c.refill, &c.finish}) c.group->insert(*img);
    c.cup = newImageNoDimensions("art/italian_coffee.png");
    c.cup->x = c.builtX;
    c.cup->y = c.group->y;
    c.cup->isVisible = false;
    c.cup->name = "coffee" + std::to_string(index);

    DispenserSpec spec;
    spec.emptyPicture = c.blank;
    spec.workingPicture = c.refill;
    spec.readyPicture = c.finish;
    spec.startOn = DispenserSpec::StartOn::Release;
    // A touch the system takes away counts as lifted, so it never leaves the dispenser holding it.
    spec.cancelStarts = true;
    spec.handsOff = true;
    spec.servings = 1;
    spec.heldShowsReady = false;
    spec.startSound = "sfx_beverage";
    spec.timerKey = "drink" + std::to_string(index);
    c.dispenser = std::make_unique<Dispenser>(*shift_, c.group, std::move(spec));

    Coffee* cp = &c;
    DragHooks hooks;
    hooks.onPress = [this, cp](pv::TouchEvent&) {
      cp->cup->isVisible = true;
      cp->cup->toFront();
      shift_->view().insertKeepingPlace(cp->cup);
      return true;
    };
    hooks.onRelease = [this, cp] {
      plates_->insertKeepingPlace(cp->cup);
      row_->sortBackPlates();
    };
    hooks.onDrop = [this](float x, float y) { return serving_->serveOrTrash(x, y, bakery::kCoffee); };
    // Whatever the drop, the cup hides at its place: a coffee nobody took goes back into its
    // dispenser, ready, with no new brewing.
    hooks.afterDrop = [cp](bool used) {
      cp->cup->isVisible = false;
      if (used)
        cp->dispenser->taken();
      else
        cp->dispenser->returned();
    };
    DragOptions options;
    options.grip = Grip::centre();
    options.trash = trashBin_.get();
    c.cupDrag = std::make_unique<DragObject>(c.cup, std::move(hooks), options);
    c.dispenser->handOff = [cp](pv::TouchEvent& e) { return cp->cupDrag->pickUp(e); };
  }
}

void BakeryKitchen::resetKitchen() {
  if (!shift_) return;
  for (int n = 1; n <= row_->size(); ++n) row_->slot(n).clearAll();
}

void BakeryKitchen::applyUnlocks(int maxLevel) {
  if (!shift_) return;
  const RestaurantData& data = shift_->data();
  const bool vanillaOpen = maxLevel >= data.unlockAt("icingvanilla");
  const bool cherryOpen = maxLevel >= data.unlockAt("icingcherry");
  vanilla_.pot->isVisible = vanillaOpen;
  vanilla_.cursor->setEnabled(vanillaOpen);
  cherry_.pot->isVisible = cherryOpen;
  cherry_.cursor->setEnabled(cherryOpen);
  cupcakePile_->isVisible = maxLevel >= bakery::kCupcakeUnlock;
  icedDispenser_->setUnlocked(maxLevel >= data.unlockAt("icedlatte"));
}

void BakeryKitchen::applyDeviceSettings() {
  if (!shift_) return;
  const std::string& key = shift_->data().upgradeKey;
  tables_->applyUpgrade(upgradeLevel(key, "tables"));
  icedDispenser_->runMs = bakery::icedDrinkTimeMs(upgradeLevel(key, "lattedispenser"));
  const int coffeedispenser = upgradeLevel(key, "coffeedispenser");
  const int shown = bakery::coffeeDispensersShown(coffeedispenser);
  for (int i = 0; i < 3; ++i) {
    Coffee& c = coffee_[static_cast<size_t>(i)];
    c.group->isVisible = i < shown;
    // One dispenser stands at the middle place; two stand 42 apart around it.
    if (shown == 1 && i == 0) c.group->x = coffee_[1].builtX;
    if (shown == 2 && i < 2) c.group->x = c.builtX + 21;
    c.dispenser->workMs = bakery::coffeeRefillMs(coffeedispenser);
  }
  oven_->bakeMs = bakery::bakeTimeMs(upgradeLevel(key, "cakebatter"), upgradeLevel(key, "oven"));
}

void BakeryKitchen::clearKitchen() {
  if (!shift_) return;
  for (auto& cup : icedCups_) cup->isVisible = false;
}

}  // namespace

std::unique_ptr<Kitchen> makeBakeryKitchen() { return std::make_unique<BakeryKitchen>(); }

}  // namespace game
