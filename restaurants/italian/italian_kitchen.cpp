/*
 * Runs the pizza, spaghetti and coffee counter of one shift. buildKitchen must run first, since
 * the other methods use the plates, cursors and devices it makes. A press on the base bin puts
 * dough or pasta on a free plate, cursors add sauce and toppings, and drags carry the result on:
 * raw pizza to the oven, finished dishes to be served or trashed. A baked pizza can also be parked
 * on a pizza plate, so raw and parked pizzas compete for the same two slots. applyUnlocks decides
 * what is open, applyDeviceSettings how fast it works.
 */
#include "restaurants/italian/italian_kitchen.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/images.h"
#include "core/sounds.h"
#include "restaurants/italian/italian_data.h"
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

// Families of the plate row: pasta on the spaghetti plates; raw pizzas and parked baked pizzas on
// the pizza plates, which share the plate's occupancy.
constexpr int kSpaghetti = 0, kPizza = 1, kParked = 2;
// Slot numbers: spaghetti plates 1 (front) and 2 (back), pizza plates 3 (front) and 4 (back).
constexpr int kSpaghettiFront = 1, kSpaghettiBack = 2, kPizzaFront = 3, kPizzaBack = 4;

constexpr int kSpaghettiDish = 8, kCoffeeDish = 9;

// One pizza of the raw table: its key, art stem and flags (dough, sauce, ham, veggies, cheese);
// the baked dish it becomes, 0 for the two that cannot be baked.
struct PizzaKey {
  const char* key;
  const char* stem;
  std::vector<int> flags;
  int baked;
};
// This table feeds three others: the raw pictures on the plates, the oven's items and the parked
// pictures. The flags must stay in the order of flagNames in plateFamilies, and baked is the dish
// number in the menu, so {1, 1, 0, 0, 1} is dough, sauce and cheese and bakes into dish 1.
const std::vector<PizzaKey> kPizzaKeys = {
    {"d", "dough", {1, 0, 0, 0, 0}, 0},
    {"dt", "tomatosauce", {1, 1, 0, 0, 0}, 0},
    {"dtc", "tomatocheese", {1, 1, 0, 0, 1}, 1},
    {"dth", "tomatoham", {1, 1, 1, 0, 0}, 2},
    {"dtv", "tomatoveggies", {1, 1, 0, 1, 0}, 3},
    {"dthc", "tomatohamcheese", {1, 1, 1, 0, 1}, 4},
    {"dthv", "tomatohamveggies", {1, 1, 1, 1, 0}, 5},
    {"dtvc", "tomatocheeseveggies", {1, 1, 0, 1, 1}, 6},
    {"dthvc", "everything", {1, 1, 1, 1, 1}, 7},
};

// The returned order is the numbering used by the rest of the kitchen: kSpaghetti 0, kPizza 1,
// kParked 2. Slot places are listed in the same order.
std::vector<DishFamily> plateFamilies() {
  DishFamily spaghetti;
  spaghetti.name = "spaghetti";
  spaghetti.namePrefix = "spaghetti_";
  // Plain pasta serves as spaghetti too: both pictures carry the spaghetti dish.
  spaghetti.rows = {{"s1", "art/italian_spaghetti1.png", {}, kSpaghettiDish, true},
                    {"s2", "art/italian_spaghetti2.png", {}, kSpaghettiDish, true}};

  DishFamily pizza;
  pizza.name = "pizza";
  pizza.namePrefix = "pizza_";
  // The cursors pass these same words as their elements, and dropTopping uses them as flag names,
  // so a renamed flag has to be renamed in buildCursors too.
  pizza.flagNames = {"dough", "sauce", "ham", "veggies", "cheese"};
  pizza.rule = DishRule::HideAllShowMatch;
  for (const PizzaKey& k : kPizzaKeys)
    // The bare dough is put down by the bin only; the dish rule shows the others.
    pizza.rows.push_back(
        {k.key, std::string("art/italian_pizza_") + k.stem + ".png", k.flags, 0, std::string(k.key) == "d"});

  DishFamily parked;
  parked.name = "parked";
  parked.namePrefix = "parked_";
  // Baked pictures add "_c" to the raw key, dtc becoming dtc_c; parkPizza builds the same name.
  // The keys d and dt have no baked form and are left out.
  for (const PizzaKey& k : kPizzaKeys)
    if (k.baked > 0)
      parked.rows.push_back(
          {std::string(k.key) + "_c", std::string("art/italian_pizza_c_") + k.stem + ".png", {}, k.baked, true});
  return {spaghetti, pizza, parked};
}

class ItalianKitchen : public Kitchen {
 public:
  void buildKitchen(ShiftEngine& shift) override;
  void resetKitchen() override;
  void applyUnlocks(int maxLevel) override;
  void applyDeviceSettings() override;
  void clearKitchen() override;

 private:
  void buildPlates();
  void buildDevices();
  void buildCursors();
  void buildCoffee();
  void attachPlateDrags();
  void baseBinTouch(pv::TouchEvent& e);
  void dropTopping(const std::string& element, float x, float y);
  void dropSpaghettiSauce(float x, float y);
  bool parkPizza(const std::string& key, float x, float y);

  ShiftEngine* shift_ = nullptr;
  pv::Group* devices_ = nullptr;
  pv::Group* plates_ = nullptr;

  std::unique_ptr<TablesPictures> tables_;
  std::unique_ptr<PlateRow> row_;
  // oven_ is built on serving_ and serving_ on trash_; declared in this order, they are destroyed
  // the other way round, users before what they use.
  std::unique_ptr<TrashBin> trash_;
  std::unique_ptr<Serving> serving_;
  std::unique_ptr<Oven> oven_;
  std::vector<std::unique_ptr<DragObject>> rawDrags_;

  pv::Ref<pv::Image> binFirst_, binSecond_, sauceBin_, hamPicture_, veggiesPicture_;
  std::unique_ptr<Cursor> sauceCursor_, hamCursor_, veggiesCursor_, cheeseCursor_, spaghettiSauce_;

  struct Coffee {
    pv::Ref<pv::Group> group;
    pv::Ref<pv::Image> cup;
    std::unique_ptr<Dispenser> dispenser;
    std::unique_ptr<DragObject> cupDrag;
    float builtX = 0;
  };
  // A fixed array, so the pointers to its elements held by the cup callbacks stay valid.
  std::array<Coffee, 3> coffee_;
};

void ItalianKitchen::buildKitchen(ShiftEngine& shift) {
  shift_ = &shift;
  devices_ = shift.layers.devices.get();
  plates_ = shift.layers.plates.get();
  shift.buildScenery("art/Resto_2_BG.png");
  tables_ = std::make_unique<TablesPictures>(shift, "art/italian_tables1.png", "art/italian_tables2.png", 0.5f * W,
                                             0.5f * H - 10);
  tables_->first()->name = "tables1";
  tables_->second()->name = "tables2";
  buildCounterBand(shift, 120, 0.12f, 0.17f, 0.24f);
  buildServingBar(shift, "art/italian_serving_bar.png", 0.5f * W, H);
  // The order sets both depth and dependencies. Coffee goes into the layer before the other
  // devices, which then lie over it; buildCursors measures from the base bin that buildDevices
  // makes; attachPlateDrags needs the plates, the oven, the serving object and the cups.
  buildPlates();
  buildCoffee();
  buildDevices();
  buildCursors();
  attachPlateDrags();
  // The cups lie in front of every other device.
  for (Coffee& c : coffee_) c.cup->toFront();
}

void ItalianKitchen::buildPlates() {
  auto place = [](float x, float y) { return std::optional<FamilyPlace>(FamilyPlace{x, y, 1}); };
  auto slot = [&](int number, int ctr, bool back, std::optional<FamilyPlace> spaghetti,
                  std::optional<FamilyPlace> pizza) {
    SlotSpec s;
    s.number = number;
    s.ctr = ctr;
    s.backRow = back;
    // Indexed by family: the pizza place is given twice because a parked pizza lies where the raw
    // one would.
    s.places = {spaghetti, pizza, pizza};
    if (pizza) s.drop = {DropArea::Kind::Bounds, pizza->x, pizza->y, 70, 20};
    return s;
  };
  // number runs from 1 to 4 over the whole row and is what row_->slot() takes, while ctr starts
  // again at 1 for each kind of plate.
  std::vector<SlotSpec> slots = {
      slot(kSpaghettiFront, 1, false, place(0.5f * W - 72, 0.5f * H + 53), std::nullopt),
      slot(kSpaghettiBack, 2, true, place(0.5f * W - 66, 0.5f * H + 31), std::nullopt),
      slot(kPizzaFront, 1, false, std::nullopt, place(0.5f * W + 18, 0.5f * H + 54)),
      slot(kPizzaBack, 2, true, std::nullopt, place(0.5f * W + 14, 0.5f * H + 32)),
  };
  row_ =
      std::make_unique<PlateRow>(*plates_, plateFamilies(), std::move(slots), PlateRow::BackSort::ShownBackRowToBack);
}

void ItalianKitchen::buildCoffee() {
  // Dispensers stand behind every other device; each is hidden until the set-up shows it.
  for (int i = 0; i < 3; ++i) {
    Coffee& c = coffee_[static_cast<size_t>(i)];
    // For i = 0, 1 and 2 this gives 223, 181 and 139 left of the centre, the places
    // coffeeDispensers returns for level 3; applyDeviceSettings moves the groups for levels 1 and
    // 2.
    c.builtX = 0.5f * W - 265 + 42 * static_cast<float>(i + 1);
    c.group = pv::newGroup(devices_);
    c.group->x = c.builtX;
    c.group->y = 0.5f * H + 18;
    c.group->isVisible = false;
    c.group->name = "coffee_dispenser" + std::to_string(i + 1);
    DispenserSpec spec;
    // The three pictures lie at the group's origin, so moving or hiding the group takes them all
    // along.
    spec.emptyPicture = placedImage(*c.group, "art/italian_coffee_blank.png", 0, 0, true);
    spec.workingPicture = placedImage(*c.group, "art/italian_coffee_refill.png", 0, 0, false);
    spec.readyPicture = placedImage(*c.group, "art/italian_coffee_finish.png", 0, 0, false);
    spec.startOn = DispenserSpec::StartOn::Release;
    spec.handsOff = true;
    spec.heldShowsReady = false;
    spec.emptyPressSound = "sfx_beverage";
    spec.timerKey = "drink" + std::to_string(i + 1);
    c.dispenser = std::make_unique<Dispenser>(*shift_, c.group, std::move(spec));
    c.cup = placedImage(*devices_, "art/italian_coffee.png", c.builtX, 0.5f * H + 18 + 20, false);
    c.cup->name = "coffee_cup" + std::to_string(i + 1);
  }
}

void ItalianKitchen::buildDevices() {
  ShiftEngine& shift = *shift_;
  pv::Group& dev = *devices_;
  const float bottom = H - shift.oy;

  trash_ =
      std::make_unique<TrashBin>(dev, "art/italian_bin_close.png", "art/italian_bin_open.png", 0.5f * W - 200, bottom);
  trash_->closed()->name = "trash_bin_close";
  serving_ = std::make_unique<Serving>(shift, *trash_);

  sauceBin_ = placedImage(dev, "art/italian_spaghetti_saucebin.png", 0.5f * W - 130, bottom, false);
  sauceBin_->name = "spaghetti_saucebin";
  anchor::BottomCenter(sauceBin_);
  auto sauceCursor = placedImage(dev, "art/italian_cursor_spaghetti_sauce.png", 0.5f * W - 110, bottom - 20, false);
  anchor::BottomRight(sauceCursor);
  sauceCursor->name = "cursor_spaghetti_sauce";
  {
    CursorSpec spec;
    // Held by its handle: the pouring corner stays 20 right of and 20 below the finger.
    spec.grip = Grip::corner(20, 20);
    // dropSpaghettiSauce reads this window back from the cursor, so the plate search follows any
    // change made here.
    spec.window = DropWindow::widened(20, 10, 10);
    spec.onDrop = [this](float x, float y) { dropSpaghettiSauce(x, y); };
    spaghettiSauce_ = std::make_unique<Cursor>(sauceCursor, std::move(spec));
  }

  binFirst_ = newImageNoDimensions("art/italian_bin_0.png");
  anchor::BottomCenter(binFirst_);
  binFirst_->x = 0.5f * W - 4;
  binFirst_->y = bottom + 20;
  // X: the base bin's centre plus its width; the ingredients table, cheese and ham stand from it.
  const float X = binFirst_->x + binFirst_->width;
  auto table = placedImage(dev, "art/italian_pizza_ingredients_table.png", X + 5, bottom + 35, true);
  anchor::BottomCenter(table);
  // Inserted after the ingredients table so that it lies over it, though its width was needed
  // first to place that table.
  dev.insert(binFirst_);
  binFirst_->name = "base_bin";
  // The first bin stands on its bottom edge, so taking half its height off y gives its centre.
  // This picture lies over it once pasta opens.
  binSecond_ = placedImage(dev, "art/italian_bin_1.png", binFirst_->x, binFirst_->y - 0.5f * binFirst_->height, false);
  binSecond_->name = "base_bin_pasta";
  for (auto* b : {&binFirst_, &binSecond_})
    (*b)->addTouchListener([this](pv::TouchEvent& e) {
      baseBinTouch(e);
      return true;
    });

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
  // Items keep the raw key, which is also what the raw pizza's drag brings; the two pizzas without
  // a baked dish get no item.
  for (const PizzaKey& k : kPizzaKeys)
    if (k.baked > 0)
      spec.items.push_back({k.key, std::string("art/italian_pizza_") + k.stem + ".png",
                            std::string("art/italian_pizza_c_") + k.stem + ".png", k.baked});
  spec.cookKey = "ovencook";
  oven_ = std::make_unique<Oven>(shift, dev, spec, *serving_);
  oven_->place = [this](const std::string& key, float x, float y) { return parkPizza(key, x, y); };

  // Veggies and ham stay hidden until applyUnlocks shows them; the sauce cup and cheese show from
  // the start, as their cursors are enabled at any level.
  veggiesPicture_ = placedImage(dev, "art/italian_pizza_ingredients_veggies.png", 0.5f * W + 96, 0.5f * H + 23, false);
  veggiesPicture_->name = "veggies_picture";
  placedImage(dev, "art/italian_pizza_saucecup.png", 0.5f * W + 100, 0.5f * H + 50, true);
  hamPicture_ = placedImage(dev, "art/italian_pizza_ingredients_ham.png", X + 35, bottom - 60, false);
  hamPicture_->name = "ham_picture";
  placedImage(dev, "art/italian_pizza_ingredients_cheese.png", X - 45, bottom - 65, true);
}

void ItalianKitchen::buildCursors() {
  pv::Group& dev = *devices_;
  struct Def {
    std::unique_ptr<Cursor>* cursor;
    const char* file;
    const char* element;
    float x, y;
  };
  // The same sums as in buildDevices, so each cursor starts on its ingredient picture; a shifted
  // picture needs the same shift here.
  const float X = binFirst_->x + binFirst_->width, bottom = H - shift_->oy;
  const Def defs[] = {
      {&veggiesCursor_, "art/italian_cursor_pizza_veggies.png", "veggies", 0.5f * W + 96, 0.5f * H + 23},
      {&sauceCursor_, "art/italian_cursor_pizza_tomato.png", "sauce", 0.5f * W + 100, 0.5f * H + 50},
      {&hamCursor_, "art/italian_cursor_pizza_ham.png", "ham", X + 35, bottom - 60},
      {&cheeseCursor_, "art/italian_cursor_pizza_cheese.png", "cheese", X - 45, bottom - 65},
  };
  for (const Def& d : defs) {
    auto img = placedImage(dev, d.file, d.x, d.y, false);
    img->name = std::string("cursor_") + d.element;
    CursorSpec spec;
    spec.grip = Grip::centre();
    spec.element = d.element;
    const std::string element = d.element;
    spec.onDrop = [this, element](float x, float y) { dropTopping(element, x, y); };
    *d.cursor = std::make_unique<Cursor>(img, std::move(spec));
  }
}

void ItalianKitchen::attachPlateDrags() {
  serving_->attachDishDrags(*row_, kSpaghetti);
  serving_->attachDishDrags(*row_, kParked, [this](DishImage& dish, float x, float y) {
    if (!serving_->serveOrTrash(x, y, dish.ndx())) return false;
    // The plate is free again, a sauce dropped on it while it held the parked pizza included.
    dish.slot->clearFamily(kPizza);
    return true;
  });
  // A raw pizza goes into the oven or the trash; while it is carried the idle oven's door opens
  // under it.
  for (int number : {kPizzaFront, kPizzaBack}) {
    PlateSlot& slot = row_->slot(number);
    // Each raw picture has its own drag, fixed to its key, because the plate swaps pictures as
    // toppings are added.
    for (const DishImage& dish : slot.images(kPizza)) {
      pv::Ref<pv::DisplayObject> pic = dish.picture;
      const std::string key = dish.key();
      PlateSlot* s = &slot;
      DragHooks hooks = ovenFeedHooks(
          *shift_, *oven_, *serving_, *plates_, pic, key, [this] { row_->sortBackPlates(); },
          [s] { s->clearFamily(kPizza); });
      DragOptions options;
      options.grip = Grip::keepOffset();
      options.trash = trash_.get();
      rawDrags_.push_back(std::make_unique<DragObject>(pic, std::move(hooks), options));
    }
  }
  // Coffee cups: handed to the finger by their dispenser, centred on it; a cup nobody takes goes
  // back into the machine, ready again.
  for (Coffee& c : coffee_) {
    Coffee* cp = &c;
    ServingDragSpec spec;
    spec.dish = kCoffeeDish;
    spec.pressSound = "";
    spec.lift = false;
    spec.grip = Grip::centre();
    // The cup is hidden after any drop, and the machine takes over: taken() when the coffee was
    // used, returned() otherwise.
    spec.afterDrop = [cp](bool used) {
      cp->cup->isVisible = false;
      if (used)
        cp->dispenser->taken();
      else
        cp->dispenser->returned();
    };
    c.cupDrag = serving_->servingDrag(c.cup, std::move(spec));
    // The cup is shown before the pick-up so that the drag starts on a visible picture. If pickUp
    // refuses, it is hidden again and false tells the dispenser that nothing was handed over.
    c.dispenser->handOff = [cp](pv::TouchEvent& e) {
      cp->cup->isVisible = true;
      if (cp->cupDrag->pickUp(e)) return true;
      cp->cup->isVisible = false;
      return false;
    };
  }
}

void ItalianKitchen::baseBinTouch(pv::TouchEvent& e) {
  if (e.phase != pv::TouchPhase::Began) return;
  playSfx("sfx_tap");
  // Halves are taken from the picture that was touched: with bounds from 200 to 300, x 220 is
  // pasta and 270 is dough.
  const pv::Bounds b = e.target->contentBounds();
  if (inLeftHalf(b, e.x)) {
    // The pasta half works once the second picture shows.
    if (!binSecond_->isVisible) return;
    if (PlateSlot* s = row_->firstFree(kSpaghetti)) {
      s->putBase(kSpaghetti, "s1", "");
      row_->layerNew(*s, s->image(kSpaghetti, "s1")->picture);
    }
  } else if (inRightHalf(b, e.x)) {
    if (PlateSlot* s = row_->firstFree(kPizza)) {
      s->putBase(kPizza, "d", "dough");
      row_->layerNew(*s, s->image(kPizza, "d")->picture);
    }
  }
}

// The order of ham, veggies and cheese does not matter: after dough and sauce, ham then cheese or
// cheese then ham both end at {1, 1, 1, 0, 1}, the dthc picture. A topping dropped twice leaves
// its flag at 1.
void ItalianKitchen::dropTopping(const std::string& element, float x, float y) {
  // The front plate is the target wherever its dough picture holds the point, even if it refuses.
  PlateSlot* s = row_->firstAt(kPizza, "d", x, y);
  if (!s) return;
  // Sauce always sets its flag, also on a free plate where nothing shows yet; the other toppings
  // need dough and sauce.
  if (element != "sauce" && !(s->flag(kPizza, "dough") == 1 && s->flag(kPizza, "sauce") == 1)) return;
  s->flag(kPizza, element) = 1;
  s->checkWhichSandwichToShow(kPizza);
}

void ItalianKitchen::dropSpaghettiSauce(float x, float y) {
  // Asks for a plate whose plain pasta is showing, so an empty plate cannot take sauce.
  PlateSlot* s = row_->firstAt(kSpaghetti, "s1", x, y, spaghettiSauce_->spec().window, [](PlateSlot& slot) {
    const DishImage* plain = slot.image(kSpaghetti, "s1");
    return plain && plain->picture->isVisible;
  });
  if (!s) return;
  s->place(kSpaghetti, "s2");
  row_->layerNew(*s, s->image(kSpaghetti, "s2")->picture);
}

bool ItalianKitchen::parkPizza(const std::string& key, float x, float y) {
  // occupied is shared with raw pizzas, so a plate with dough on it is refused.
  PlateSlot* s = row_->firstDropAt(x, y, [](PlateSlot& slot) { return !slot.occupied; });
  if (!s) return false;
  s->place(kParked, key + "_c");
  row_->layerNew(*s, s->image(kParked, key + "_c")->picture);
  return true;
}

void ItalianKitchen::resetKitchen() {
  for (int n = 1; n <= row_->size(); ++n) row_->slot(n).clearAll();
}

void ItalianKitchen::applyUnlocks(int maxLevel) {
  const RestaurantData& data = shift_->data();
  sauceCursor_->setEnabled(true);
  cheeseCursor_->setEnabled(true);
  // The threshold level itself counts as open: with a threshold of 4, maxLevel 3 is closed and 4
  // is open. Each item is set both ways, so a call with a lower level closes it again.
  const bool ham = maxLevel >= data.unlockAt("ham");
  hamPicture_->isVisible = ham;
  hamCursor_->setEnabled(ham);
  const bool veggies = maxLevel >= data.unlockAt("veggies");
  veggiesPicture_->isVisible = veggies;
  veggiesCursor_->setEnabled(veggies);
  // Pasta and its meat sauce open together.
  const bool pasta = maxLevel >= data.unlockAt("meatsauce");
  // This visibility is also what baseBinTouch checks before it gives out pasta.
  binSecond_->isVisible = pasta;
  sauceBin_->isVisible = pasta;
  spaghettiSauce_->setEnabled(pasta);
}

void ItalianKitchen::applyDeviceSettings() {
  const std::string& key = shift_->data().upgradeKey;
  tables_->applyUpgrade(upgradeLevel(key, "tables"));
  // Level 2, for example, shows two machines at 202 and 160 left of the centre with a refill of
  // 4500 ms and hides the third.
  const italian::CoffeeDispensers d = italian::coffeeDispensers(upgradeLevel(key, "coffeedispenser"));
  for (int i = 0; i < 3; ++i) {
    Coffee& c = coffee_[static_cast<size_t>(i)];
    c.group->isVisible = i < d.count;
    // Places past the count are 0 in the table, so hidden machines keep the x they had.
    if (i < d.count) c.group->x = d.x[static_cast<size_t>(i)];
    c.dispenser->workMs = d.refillMs;
  }
  // Dough at 2 and oven at 3 take 500 off each: 5000 becomes 4000 ms.
  oven_->bakeMs = italian::bakeTimeMs(upgradeLevel(key, "dough"), upgradeLevel(key, "oven"));
}

void ItalianKitchen::clearKitchen() {
  // The spaghetti plates are cleared from view; pizzas, the oven and the dispensers stay as they
  // are under the end-of-shift overlay.
  for (int n : {kSpaghettiFront, kSpaghettiBack}) row_->slot(n).hideFamily(kSpaghetti);
}

}  // namespace

// Nothing is built yet: the layers and devices come with buildKitchen, and until then the
// kitchen's pointers are null.
std::unique_ptr<Kitchen> makeItalianKitchen() { return std::make_unique<ItalianKitchen>(); }

}  // namespace game
