#include "restaurants/seafood2/seafood2_kitchen.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/images.h"
#include "core/sounds.h"
#include "platform/log.h"
#include "restaurants/kitchen/cursor.h"
#include "restaurants/kitchen/dispenser.h"
#include "restaurants/kitchen/drag.h"
#include "restaurants/kitchen/pictures.h"
#include "restaurants/kitchen/plate_row.h"
#include "restaurants/kitchen/scenery.h"
#include "restaurants/kitchen/serving.h"

namespace game {

namespace {

constexpr float W = ShiftEngine::W, H = ShiftEngine::H;

// Rice plates, by what lies on the tray. Flags: plate, rice, tuna, salmon, gravy (the sauce). The
// empty tray (-1) and plain rice (0) serve no order; only the plate stack lays the empty tray.
std::vector<DishRow> fishRows() {
  std::vector<DishRow> rows = {
      {"p", "plate", {}, -1, true},
      {"r", "rice", {1, 1, 0, 0, 0}, 0},
      {"rt", "rice_tuna", {1, 1, 1, 0, 0}, 1},
      {"rs", "rice_salmon", {1, 1, 0, 1, 0}, 2},
      {"rg", "rice_sauce", {1, 1, 0, 0, 1}, 3},
      {"rst", "rice_salmon_tuna", {1, 1, 1, 1, 0}, 4},
      {"rsg", "rice_salmon_sauce", {1, 1, 0, 1, 1}, 5},
      {"rtg", "rice_tuna_sauce", {1, 1, 1, 0, 1}, 6},
      {"e", "everything", {1, 1, 1, 1, 1}, 7},
  };
  for (DishRow& r : rows) r.file = "art/seafood2_dish_" + r.file + ".png";
  return rows;
}

constexpr int kWaterDish = 9, kSodaDish = 8;
constexpr int kServingsPerBatch = 3;

// 5000 ms, 500 less from `rice` 2, a further 500 less from any level of `cooker`.
std::int64_t riceCookMs(int rice, int cooker) {
  std::int64_t ms = 5000;
  if (rice >= 2 && rice <= 3) ms -= 500;
  if (cooker >= 1 && cooker <= 3) ms -= 500;
  return ms;
}

class Seafood2Kitchen : public Kitchen {
 public:
  void buildKitchen(ShiftEngine& shift) override;
  void resetKitchen() override;
  void applyUnlocks(int maxLevel) override;
  void applyDeviceSettings() override;
  void clearKitchen() override;

 private:
  void buildPlates();
  void buildDevices();
  pv::Ref<pv::Image> picture(const std::string& stem, float x, float y, bool shown);
  std::unique_ptr<Cursor> cursor(const std::string& stem, float x, float y, CursorSpec spec);
  // The dish rule on a slot, with its console lines.
  void showDish(PlateSlot& slot);
  // A topping dropped at (x, y): the first plate, in slot order, under the cursor's window that has
  // rice and not yet this topping takes it.
  void topping(const Cursor& c, const std::string& flag, float x, float y);
  void baseBinTouchEvent(const pv::TouchEvent& e);
  void drinkDispenserTouch(pv::TouchEvent& e);

  ShiftEngine* shift_ = nullptr;
  pv::Group* devices_ = nullptr;
  std::unique_ptr<TablesPictures> tables_;
  std::unique_ptr<PlateRow> plateRow_;
  int fish_ = 0;
  std::unique_ptr<TrashBin> trash_;
  std::unique_ptr<Serving> serving_;
  pv::Ref<pv::Group> cookerArea_;
  std::unique_ptr<Dispenser> cooker_;
  pv::Ref<pv::Image> water_, soda_, salmon_, sauce_;
  std::unique_ptr<Cursor> riceCursor_, tunaCursor_, salmonCursor_, sauceCursor_;
  pv::Ref<pv::Image> waterCup_, sodaCup_;
  std::unique_ptr<DragObject> waterDrag_, sodaDrag_;
};

pv::Ref<pv::Image> Seafood2Kitchen::picture(const std::string& stem, float x, float y, bool shown) {
  auto img = placedImage(*devices_, "art/seafood2_" + stem + ".png", x, y, shown);
  img->name = "seafood2_" + stem;
  return img;
}

std::unique_ptr<Cursor> Seafood2Kitchen::cursor(const std::string& stem, float x, float y, CursorSpec spec) {
  spec.grip = Grip::centre();
  return std::make_unique<Cursor>(picture(stem, x, y, false), std::move(spec));
}

void Seafood2Kitchen::buildKitchen(ShiftEngine& shift) {
  shift_ = &shift;
  devices_ = shift.layers.devices.get();
  const float bottom = H - shift.oy;
  shift.buildScenery("art/Resto_7_BG.png");
  tables_ = std::make_unique<TablesPictures>(shift, "art/seafood2_tables1.png", "art/seafood2_tables2.png", 0.5f * W,
                                             0.5f * H - 10);
  tables_->first()->name = "seafood2_tables1";
  tables_->second()->name = "seafood2_tables2";
  buildServingBar(shift, "art/seafood2_serving_bar.png", 0.5f * W, bottom);
  auto mats = newImageNoDimensions("art/seafood2_mats.png");
  mats->x = 0.5f * W;
  mats->y = bottom - 126;
  shift.layers.counter->insert(mats);

  buildPlates();
  buildDevices();
  // Plates are trashable, so their drags are attached once the trash bin exists.
  serving_->attachDishDrags(*plateRow_, fish_, [this](DishImage& dish, float x, float y) {
    const bool used = serving_->serveOrTrash(x, y, dish.ndx());
    if (used) pv::print("foodType\tfish");
    return used;
  });
}

void Seafood2Kitchen::buildPlates() {
  const float bottom = H - shift_->oy;
  DishFamily fish;
  fish.name = "fish";
  fish.flagNames = {"plate", "rice", "tuna", "salmon", "gravy"};
  fish.rows = fishRows();
  fish.rule = DishRule::HideAllShowMatch;
  fish.namePrefix = "seafood2_dish_";
  auto slot = [](int number, float x, float y, float scale) {
    SlotSpec s;
    s.number = number;
    s.backRow = number >= 3;
    s.places = {FamilyPlace{x, y, scale}};
    return s;
  };
  std::vector<SlotSpec> slots = {
      slot(1, 0.5f * W - 42, bottom - 125, 0.9f),
      slot(2, 0.5f * W + 42, bottom - 125, 0.9f),
      slot(3, 0.5f * W - 40, bottom - 147, 0.85f),
      slot(4, 0.5f * W + 38, bottom - 147, 0.85f),
  };
  // Drawn back to front: slot 3, 4, 1, 2.
  plateRow_ = std::make_unique<PlateRow>(*shift_->layers.plates, std::vector<DishFamily>{fish}, std::move(slots),
                                         PlateRow::BackSort::SlotOrder, std::vector<int>{2, 1, 4, 3});
  fish_ = plateRow_->family("fish");
  plateRow_->sortBackPlates();
}

void Seafood2Kitchen::buildDevices() {
  ShiftEngine& shift = *shift_;
  const float bottom = H - shift.oy;

  trash_ = std::make_unique<TrashBin>(*devices_, "art/seafood2_bin_close.png", "art/seafood2_bin_open.png",
                                      0.5f * W - 200, bottom);
  trash_->closed()->name = "trash_bin_close";
  trash_->open()->name = "seafood2_bin_open";
  serving_ = std::make_unique<Serving>(shift, *trash_);

  // The rice cooker: three pictures at one place in one touch area. A press on the empty cooker
  // starts a batch; a press on the cooked one hands the rice to the finger.
  cookerArea_ = pv::newGroup(devices_);
  cookerArea_->name = "rice_cooker";
  std::array<pv::Ref<pv::Image>, 3> cookerPics;
  const char* kStates[3] = {"empty", "cooking", "cooked"};
  for (size_t i = 0; i < 3; ++i) {
    auto img = newImageNoDimensions(std::string("art/seafood2_ricecooker_") + kStates[i] + ".png");
    // Standing on the bottom edge, held by its centre (the rice scoop is placed from it).
    img->x = 0.5f * W - 125;
    img->y = bottom - 0.5f * img->height;
    img->name = std::string("cooker_") + kStates[i];
    cookerArea_->insert(img);
    cookerPics[i] = img;
  }

  // The dispenser: water, and over it the same dispenser with its soda tap.
  water_ = newImageNoDimensions("art/seafood2_ingredient_water.png");
  soda_ = newImageNoDimensions("art/seafood2_ingredient_sodawater.png");
  for (auto* d : {&water_, &soda_}) {
    anchor::BottomCenter(*d);
    (*d)->x = 0.5f * W + 200;
    (*d)->y = bottom;
    (*d)->isVisible = false;
    (*d)->addTouchListener([this](pv::TouchEvent& e) {
      drinkDispenserTouch(e);
      return true;
    });
    devices_->insert(*d);
  }
  water_->name = "seafood2_ingredient_water";
  soda_->name = "seafood2_ingredient_sodawater";

  auto tray = newImageNoDimensions("art/seafood2_ingredienttray.png");
  anchor::BottomCenter(tray);
  tray->x = 0.5f * W + 100;
  tray->y = bottom;
  devices_->insert(tray);
  auto tuna = picture("ingredient_tuna", 0.5f * W + 92, bottom - 65, true);
  salmon_ = picture("ingredient_salmon", 0.5f * W + 110, bottom - 30, false);

  // A drink exists only while it is held: its cup is handed to the finger by the dispenser, carried
  // above every layer, offered to the customers or thrown away, and hidden again at the dispenser.
  auto cup = [&](const std::string& stem, int dish, std::unique_ptr<DragObject>& drag) {
    auto img = newImageNoDimensions("art/seafood2_" + stem + ".png");
    img->x = 0.5f * W + 200;
    img->y = bottom;
    img->isVisible = false;
    img->name = "seafood2_" + stem;
    devices_->insert(img);
    ServingDragSpec spec;
    spec.dish = dish;
    spec.pressSound = "";
    spec.lift = true;
    spec.grip = Grip::centre();
    pv::Ref<pv::Image> held = img;
    spec.afterDrop = [held](bool) { held->isVisible = false; };
    drag = serving_->servingDrag(img, spec);
    return img;
  };
  waterCup_ = cup("cursor_water", kWaterDish, waterDrag_);
  sodaCup_ = cup("cursor_soda", kSodaDish, sodaDrag_);

  auto stack = newImageNoDimensions("art/seafood2_ricetrays.png");
  anchor::BottomCenter(stack);
  stack->x = 0.5f * W - 20;
  stack->y = bottom;
  stack->name = "seafood2_ricetrays";
  stack->addTouchListener([this](pv::TouchEvent& e) {
    baseBinTouchEvent(e);
    return true;
  });
  devices_->insert(stack);
  sauce_ = picture("ingredient_sauce", 0.5f * W + 120, bottom - 130, false);

  // Cursors, in front of their sources: rice, tuna, salmon, sauce.
  const pv::DisplayObject& cookerPic = *cookerPics[0];
  {
    CursorSpec spec;
    spec.element = "rice";
    // Rice is there only while the cooker is cooked; any other press is swallowed.
    spec.acceptPress = [this](const pv::TouchEvent&) {
      return cooker_->state() == Dispenser::State::Ready && cooker_->servingsLeft() > 0;
    };
    spec.onDrop = [this](float x, float y) {
      PlateSlot* slot = plateRow_->firstAt(fish_, "p", x, y, riceCursor_->spec().window, [this](PlateSlot& s) {
        return s.flag(fish_, "plate") == 1 && s.flag(fish_, "rice") == 0;
      });
      if (!slot) {
        cooker_->returned();
        return;
      }
      slot->flag(fish_, "rice") = 1;
      showDish(*slot);
      cooker_->taken();
    };
    riceCursor_ = cursor("cursor_rice", cookerPic.x + 5, cookerPic.y - 58, spec);
    // Always enabled: whether rice is there is the cooker's to say.
    riceCursor_->setEnabled(true);
  }
  auto toppingCursor = [&](const std::string& flag, const std::string& stem, float x, float y, DropWindow window,
                           std::unique_ptr<Cursor>& out) {
    CursorSpec spec;
    spec.element = flag;
    spec.window = window;
    // A locked topping's cursor is not there for the finger: the touch goes to what lies beneath.
    spec.passWhenDisabled = true;
    spec.onDrop = [this, flag, &out](float dx, float dy) { topping(*out, flag, dx, dy); };
    out = cursor(stem, x, y, spec);
  };
  toppingCursor("tuna", "cursor_tuna", tuna->x - 5, tuna->y, DropWindow::exact(), tunaCursor_);
  toppingCursor("salmon", "cursor_salmon", salmon_->x - 5, salmon_->y, DropWindow::exact(), salmonCursor_);
  // The bottle pours from its spout, below and left of where the finger holds it.
  toppingCursor("gravy", "cursor_sauce", sauce_->x, sauce_->y, DropWindow::moved(10, -20), sauceCursor_);

  // The fish pieces on the tray hand a press to their cursors.
  for (auto [piece, c] : {std::pair{tuna, &tunaCursor_}, std::pair{salmon_, &salmonCursor_}}) {
    std::unique_ptr<Cursor>* held = c;
    piece->addTouchListener([held](pv::TouchEvent& e) {
      if (e.phase == pv::TouchPhase::Began) {
        playSfx("sfx_tap");
        (*held)->pickUp(e);
      }
      return true;
    });
  }

  DispenserSpec spec;
  spec.emptyPicture = cookerPics[0];
  spec.workingPicture = cookerPics[1];
  spec.readyPicture = cookerPics[2];
  spec.startOn = DispenserSpec::StartOn::Press;
  spec.handsOff = true;
  spec.servings = kServingsPerBatch;
  // The cooked rice stays in sight while a serving is carried.
  spec.heldShowsReady = true;
  spec.timerKey = "rice_cooker";
  cooker_ = std::make_unique<Dispenser>(shift, cookerArea_, spec);
  cooker_->handOff = [this](pv::TouchEvent& e) { return riceCursor_->pickUp(e); };
}

void Seafood2Kitchen::showDish(PlateSlot& slot) {
  pv::print("checkWhichSandwichToShow");
  std::string what = "WHAT\t" + std::to_string(slot.number());
  for (const char* f : {"plate", "rice", "tuna", "salmon", "gravy"}) what += "\t" + std::to_string(slot.flag(fish_, f));
  pv::print(what);
  slot.checkWhichSandwichToShow(fish_);
}

void Seafood2Kitchen::topping(const Cursor& c, const std::string& flag, float x, float y) {
  PlateSlot* slot = plateRow_->firstAt(fish_, "p", x, y, c.spec().window, [this, &flag](PlateSlot& s) {
    return s.flag(fish_, "rice") == 1 && s.flag(fish_, flag) == 0;
  });
  if (!slot) return;
  slot->flag(fish_, flag) = 1;
  showDish(*slot);
}

void Seafood2Kitchen::baseBinTouchEvent(const pv::TouchEvent& e) {
  if (e.phase != pv::TouchPhase::Began) return;
  pv::print("baseBinTouchEvent\t" + std::to_string(plateRow_->slot(4).occupied) + "\t" +
            std::to_string(plateRow_->slot(3).occupied));
  playSfx("sfx_tap");
  PlateSlot* slot = plateRow_->firstFree(fish_);
  if (!slot) return;
  slot->putBase(fish_, "p", "plate");
  plateRow_->layerNew(*slot, slot->image(fish_, "p")->picture);
}

void Seafood2Kitchen::drinkDispenserTouch(pv::TouchEvent& e) {
  if (e.phase != pv::TouchPhase::Began) return;
  playSfx("sfx_tap");
  // With soda on offer, the lower 30 % of the dispenser is its soda tap; the line itself gives water.
  bool soda = false;
  if (soda_->isVisible) {
    const pv::Bounds b = e.target->contentBounds();
    soda = !(e.y >= b.yMin && e.y <= b.yMax - 0.3f * (b.yMax - b.yMin));
  }
  const pv::Ref<pv::Image>& cup = soda ? sodaCup_ : waterCup_;
  DragObject& drag = soda ? *sodaDrag_ : *waterDrag_;
  cup->isVisible = true;
  if (!drag.pickUp(e)) cup->isVisible = false;
}

void Seafood2Kitchen::resetKitchen() {
  for (int n = 1; n <= plateRow_->size(); ++n) plateRow_->slot(n).clearAll();
}

void Seafood2Kitchen::applyUnlocks(int maxLevel) {
  const RestaurantData& data = shift_->data();
  tunaCursor_->setEnabled(true);
  water_->isVisible = true;
  const bool salmon = maxLevel >= data.unlockAt("salmon");
  salmon_->isVisible = salmon;
  salmonCursor_->setEnabled(salmon);
  const bool sauce = maxLevel >= data.unlockAt("sauce");
  sauce_->isVisible = sauce;
  sauceCursor_->setEnabled(sauce);
  soda_->isVisible = maxLevel >= data.unlockAt("soda");
}

void Seafood2Kitchen::applyDeviceSettings() {
  const std::string& key = shift_->data().upgradeKey;
  tables_->applyUpgrade(upgradeLevel(key, "tables"));
  cooker_->workMs = riceCookMs(upgradeLevel(key, "rice"), upgradeLevel(key, "cooker"));
}

// Cancelling the shift's timers is all a stop needs: a batch cooking stays on the cooking picture,
// and every plate and cursor stays as it is.
void Seafood2Kitchen::clearKitchen() {}

}  // namespace

std::unique_ptr<Kitchen> makeSeafood2Kitchen() { return std::make_unique<Seafood2Kitchen>(); }

}  // namespace game
