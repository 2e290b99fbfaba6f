// The seafood kitchen, assembled from the kitchen toolkit: a plate row of four slots, four cook units
// on frying pans, two cursors, a batch producer for the soup, serving drags for the dishes, bowls and
// cups, and the teapot's own drag.
#include "restaurants/seafood/seafood_kitchen.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/images.h"
#include "core/sounds.h"
#include "platform/log.h"
#include "restaurants/kitchen/batch_producer.h"
#include "restaurants/kitchen/cook_unit.h"
#include "restaurants/kitchen/cursor.h"
#include "restaurants/kitchen/drag.h"
#include "restaurants/kitchen/plate_row.h"
#include "restaurants/kitchen/scenery.h"
#include "restaurants/kitchen/serving.h"
#include "restaurants/seafood/seafood_data.h"

namespace game {

namespace {

// C is the horizontal centre of the shift frame. The x positions below are offsets from it, so the
// counter keeps its shape around the middle.
constexpr float W = ShiftEngine::W, H = ShiftEngine::H, C = 0.5f * W;

// The one dish family of the counter. Flags: plate, meat (a salmon), rice, salad.
DishFamily seafoodFamily() {
  DishFamily f;
  f.name = "seafood";
  f.flagNames = {"plate", "meat", "rice", "salad"};
  f.rule = DishRule::HideAllShowMatch;
  f.namePrefix = "seafood_";
  // The four numbers of a row follow the order of flagNames, so {1, 1, 0, 1} is a plate with
  // salmon and salad but no rice, dish 3. No row has rice or salad without salmon, which is why
  // dropIngredient asks for the meat flag first.
  f.rows = {
      {"p", "art/seafood_plate.png", {}, 0, true},
      {"f", "art/seafood_salmon_only.png", {1, 1, 0, 0}, seafood::kSalmonOnly},
      {"fr", "art/seafood_salmon_rice.png", {1, 1, 1, 0}, seafood::kSalmonRice},
      {"fs", "art/seafood_salmon_salad.png", {1, 1, 0, 1}, seafood::kSalmonSalad},
      {"fe", "art/seafood_salmon_everything.png", {1, 1, 1, 1}, seafood::kSalmonEverything},
  };
  return f;
}

// Holds one shift's kitchen. A press on the plate stack lays a plate in a free slot, a press on
// the salmon bin starts a free pan, and drags and cursors then set flags on the slot, whose
// picture is chosen anew after each change. Soup and tea bypass the slots and are served straight
// from their bowls and cups. buildKitchen must run before the other methods, since they use the
// objects it creates without checking for null.
class SeafoodKitchen : public Kitchen {
 public:
  void buildKitchen(ShiftEngine& shift) override;
  void resetKitchen() override;
  void applyUnlocks(int maxLevelReached) override;
  void applyDeviceSettings() override;
  void clearKitchen() override;

 private:
  // The y of the visible bottom edge. y grows downwards, so B - 100 lies 100 above that edge. It
  // reads shift_, which must be set first.
  float bottom() const { return H - shift_->oy; }
  void buildPansAndTrash();
  void buildSoup();
  void buildBins();
  void buildCursors();
  void buildTea();
  void buildPlateSlots();
  // Pans are numbered 1 to 4 here and in dropSalmon, while the arrays are indexed from 0, hence
  // the pan - 1.
  void attachSalmonDrags(int pan);
  bool baseBinTouchEvent(pv::TouchEvent& e);
  bool salmonBinTouchEvent(pv::TouchEvent& e);
  // Returns true when the salmon left its pan, onto a plate or into the trash, and false when it
  // has to go back.
  bool dropSalmon(int pan, float x, float y);
  // A cursor's drop: the first slot whose drop window holds (x, y) and that has a salmon and not yet
  // `flag` gets it.
  void dropIngredient(const Cursor& cursor, const std::string& flag, float x, float y);
  bool pourTea(float x, float y);

  ShiftEngine* shift_ = nullptr;
  pv::Group* plates_ = nullptr;
  pv::Group* devices_ = nullptr;

  std::unique_ptr<TablesPictures> tables_;
  std::unique_ptr<TrashBin> trash_;
  std::unique_ptr<Serving> serving_;
  std::unique_ptr<PlateRow> slots_;
  // The number by which the plate row knows the seafood family; the slot calls take it to find the
  // flags and images.
  int family_ = 0;

  std::array<pv::Ref<pv::Image>, 4> pans_;
  std::array<std::unique_ptr<CookUnit>, 4> salmon_;
  pv::Ref<pv::Image> plateStack_, salmonBin_, riceBin_, saladTray_;
  std::unique_ptr<Cursor> rice_, salad_;

  pv::Ref<pv::Image> soupTable_, soupTray_;
  std::unique_ptr<BatchProducer> soupPot_;
  std::array<pv::Ref<pv::Image>, 2> bowls_;

  pv::Ref<pv::Image> teapot_;
  // The pot's size, taken while it stands upright, from which pourTea works out where the spout
  // is.
  float teapotW_ = 0, teapotH_ = 0;
  std::array<pv::Ref<pv::Image>, 2> cupEmpty_, cupFull_;

  // Declared after the trash bin, the serving helper and the cook units, so it is destroyed before
  // them. The salmon drags hold plain pointers to the bin and the units, and this order keeps
  // those pointers valid for as long as the drags exist.
  std::vector<std::unique_ptr<DragObject>> drags_;
  // Read each time a salmon is started; applyDeviceSettings replaces this starting value with the
  // one for the upgrade levels.
  std::int64_t cookMs_ = 5000;
};

void SeafoodKitchen::buildKitchen(ShiftEngine& shift) {
  shift_ = &shift;
  plates_ = shift.layers.plates.get();
  devices_ = shift.layers.devices.get();
  shift.buildScenery("art/Resto_5_BG.png");
  tables_ = std::make_unique<TablesPictures>(shift, "art/seafood_tables1.png", "art/seafood_tables2.png", 0.5f * W,
                                             0.5f * H - 10);
  buildServingBar(shift, "art/seafood_serving_bar.png", C, bottom() + 24);

  // The plates layer, bottom up: the dish images, the soup tray and bowls, the teapot and cups. The
  // devices layer, bottom up: the pans, the trash bin, the soup table and pot, the plate stack, the
  // rice bin, the salad tray, the salmon bin, the two cursors and the salmon images.
  buildPlateSlots();
  // Comes before the soup, the tea and the salmon images: it creates serving_, which the bowl and
  // cup drags are made with, and the pans that the salmon are placed from.
  buildPansAndTrash();
  buildSoup();
  buildBins();
  buildTea();
  // Needs buildBins to have run, because the salad cursor takes its place from the salad tray.
  buildCursors();
  // The salmon images lie on top of the devices layer, pan 1 first.
  for (int n = 1; n <= 4; ++n) {
    // Sideways shift of the salmon from its pan's centre, by pan number. Pan 2 stands at C + 245,
    // so its salmon lies at C + 225.
    const float dx[4] = {0, -20, 0, -15};
    CookUnitSpec spec;
    spec.rawFile = "art/seafood_salmon_raw.png";
    spec.cookedFile = "art/seafood_salmon_cooked.png";
    spec.spoiltFile = "art/seafood_salmon_burnt.png";
    spec.x = pans_[static_cast<size_t>(n - 1)]->x + dx[n - 1];
    spec.y = pans_[static_cast<size_t>(n - 1)]->y - 4;
    spec.scale = n >= 3 ? 0.95f : 1;
    spec.number = n;
    // The pan number in both keys keeps the four pans' cook and burn timers apart.
    spec.cookKey = "salmon_cook_" + std::to_string(n);
    spec.spoilKey = "salmon_burn_" + std::to_string(n);
    auto unit = std::make_unique<CookUnit>(shift, *devices_, spec);
    unit->spoilMs = seafood::kBurnMs;
    unit->onCooked = [] { playSfx("sfx_sizzle"); };
    // The unit has to be in salmon_ before attachSalmonDrags runs, since that method fetches it
    // from there by pan number.
    salmon_[static_cast<size_t>(n - 1)] = std::move(unit);
    attachSalmonDrags(n);
  }
  serving_->attachDishDrags(*slots_, family_);
}

void SeafoodKitchen::buildPlateSlots() {
  const float B = bottom();
  std::vector<SlotSpec> specs;
  // Slots 1 and 2 form the front row, 3 and 4 the back row, 27 higher up and drawn at 0.95. Slot
  // 3, for example, stands at (C - 52, B - 127).
  const float sx[4] = {C - 59, C + 27, C - 52, C + 23}, sy[4] = {B - 100, B - 100, B - 127, B - 127};
  for (int n = 1; n <= 4; ++n) {
    SlotSpec s;
    s.number = n;
    s.backRow = n >= 3;
    s.places = {FamilyPlace{sx[n - 1], sy[n - 1], n >= 3 ? 0.95f : 1.f}};
    specs.push_back(s);
  }
  slots_ = std::make_unique<PlateRow>(*plates_, std::vector<DishFamily>{seafoodFamily()}, std::move(specs),
                                      PlateRow::BackSort::ShownBackRowToBack);
  // The name must be the one set in seafoodFamily.
  family_ = slots_->family("seafood");
}

void SeafoodKitchen::buildPansAndTrash() {
  const float B = bottom();
  // Pans 4 to 1, so the front pans cover the back ones.
  const float px[4] = {C + 155, C + 245, C + 140, C + 220}, py[4] = {B - 81, B - 81, B - 104, B - 104};
  for (int n = 4; n >= 1; --n) {
    auto pan = newImageNoDimensions("art/seafood_fryingpan" + std::to_string(n) + ".png");
    pan->x = px[n - 1];
    pan->y = py[n - 1];
    pan->name = "fryingpan" + std::to_string(n);
    devices_->insert(pan);
    // The pans are inserted from 4 to 1, but the array stays in pan order: pan 1 is at index 0.
    pans_[static_cast<size_t>(n - 1)] = pan;
  }
  trash_ = std::make_unique<TrashBin>(*devices_, "art/seafood_bin_close.png", "art/seafood_bin_open.png", C - 200, B);
  trash_->closed()->name = "trash_bin_close";
  // Serving is given the trash bin by reference, so the bin has to exist first.
  serving_ = std::make_unique<Serving>(*shift_, *trash_);
}

void SeafoodKitchen::buildSoup() {
  const float B = bottom();
  soupTable_ = newImageNoDimensions("art/seafood_souptable.png");
  anchor::BottomCenter(soupTable_);
  soupTable_->x = C - 150;
  soupTable_->y = B;
  // Hidden until applyUnlocks finds the soup open; the tray on the plates layer follows the same
  // switch.
  soupTable_->isVisible = false;
  devices_->insert(soupTable_);
  soupPot_ = BatchProducer::bottomCentred(*shift_, *devices_, "art/seafood_souppot_0.png", "art/seafood_souppot_1.png",
                                          C - 150, B, "fryer", true);
  soupPot_->idle()->name = "soup_bin_off";
  soupPot_->runningPicture()->name = "soup_bin_on";
  // A finished batch fills both bowls at once. Bowl 1 is brought forward so that it covers bowl 2
  // again.
  soupPot_->onDone = [this] {
    bowls_[0]->toFront();
    bowls_[0]->isVisible = bowls_[1]->isVisible = true;
  };

  // The plates layer: the soup tray and the bowls above the dish images, bowl 1 covering bowl 2.
  soupTray_ = newImageNoDimensions("art/seafood_souptray.png");
  soupTray_->x = C - 133;
  soupTray_->y = B - 110;
  soupTray_->isVisible = false;
  plates_->insert(soupTray_);
  const float bx[2] = {C - 133, C - 125}, by[2] = {B - 110, B - 130};
  for (int i = 1; i >= 0; --i) {
    auto bowl = newImageNoDimensions("art/seafood_soup_on_tray.png");
    bowl->x = bx[i];
    bowl->y = by[i];
    bowl->isVisible = false;
    bowl->name = "soup" + std::to_string(i + 1);
    plates_->insert(bowl);
    bowls_[static_cast<size_t>(i)] = bowl;
  }
  for (auto& bowl : bowls_) {
    ServingDragSpec spec;
    spec.dish = seafood::kSoup;
    spec.lift = true;
    pv::Ref<pv::Image> b = bowl;
    spec.onRelease = [this, b] { plates_->insertKeepingPlace(b); };
    // Whichever bowl was carried, and whether or not it was served, bowl 1 ends up in front of
    // bowl 2.
    spec.afterDrop = [this](bool) { bowls_[0]->toFront(); };
    drags_.push_back(serving_->servingDrag(bowl, std::move(spec)));
  }
}

void SeafoodKitchen::buildBins() {
  const float B = bottom();
  plateStack_ = newImageNoDimensions("art/seafood_plate_stack.png");
  plateStack_->x = C + 55;
  plateStack_->y = B - 0.5f * plateStack_->height - 10;
  plateStack_->name = "plate_stack";
  plateStack_->addTouchListener([this](pv::TouchEvent& e) { return baseBinTouchEvent(e); });
  devices_->insert(plateStack_);
  riceBin_ = newImageNoDimensions("art/seafood_ricebin.png");
  riceBin_->x = C - 65;
  riceBin_->y = B - 42;
  riceBin_->isVisible = false;
  riceBin_->name = "seafood_ricebin";
  devices_->insert(riceBin_);
  saladTray_ = newImageNoDimensions("art/seafood_saladtray.png");
  saladTray_->x = C + 130;
  saladTray_->y = B - 132;
  saladTray_->isVisible = false;
  saladTray_->name = "seafood_saladtray";
  devices_->insert(saladTray_);
  // Inserted after the plate stack and at the same x, so it lies over the stack and gets the press
  // first. Its listener passes on the presses meant for the plates.
  salmonBin_ = newImageNoDimensions("art/seafood_salmonbin.png");
  salmonBin_->x = C + 55;
  salmonBin_->y = B - 0.5f * salmonBin_->height;
  salmonBin_->name = "salmon_bin";
  salmonBin_->addTouchListener([this](pv::TouchEvent& e) { return salmonBinTouchEvent(e); });
  devices_->insert(salmonBin_);
}

void SeafoodKitchen::buildTea() {
  const float B = bottom();
  teapot_ = newImageNoDimensions("art/seafood_teapot.png");
  teapot_->x = C - 175;
  teapot_->y = B - 135;
  teapot_->name = "teapot";
  teapotW_ = teapot_->width;
  teapotH_ = teapot_->height;
  plates_->insert(teapot_);
  const float cx[2] = {C - 190, C - 220}, cy[2] = {B - 110, B - 100};
  for (size_t c = 0; c < 2; ++c) {
    // The full and the empty picture of a cup share one place, and pouring or serving swaps which
    // of them is seen.
    for (auto* img : {&cupEmpty_[c], &cupFull_[c]}) {
      *img =
          newImageNoDimensions(img == &cupEmpty_[c] ? "art/seafood_teacup_empty.png" : "art/seafood_teacup_full.png");
      (*img)->x = cx[c];
      (*img)->y = cy[c];
      plates_->insert(*img);
    }
    cupEmpty_[c]->name = "teacup_empty" + std::to_string(c + 1);
    cupFull_[c]->name = "teacup_full" + std::to_string(c + 1);
    cupFull_[c]->isVisible = false;
  }

  DragHooks hooks;
  hooks.onPress = [this](pv::TouchEvent&) {
    playSfx("sfx_tap");
    shift_->view().insertKeepingPlace(teapot_);
    teapot_->rotation = -30;
    return true;
  };
  hooks.onRelease = [this] {
    plates_->insertKeepingPlace(teapot_);
    // Back in the plates layer, the pot goes behind the dish images and cups again, as it would
    // otherwise stay in front of them.
    teapot_->toBack();
    teapot_->rotation = 0;
  };
  hooks.onDrop = [this](float x, float y) { return pourTea(x, y); };
  DragOptions options;
  // Held by its centre, so the point handed to pourTea is the pot's centre, from which the spout
  // is measured.
  options.grip = Grip::centre();
  drags_.push_back(std::make_unique<DragObject>(teapot_, std::move(hooks), options));

  for (size_t c = 0; c < 2; ++c) {
    ServingDragSpec spec;
    spec.dish = seafood::kTea;
    spec.lift = true;
    pv::Ref<pv::Image> full = cupFull_[c], empty = cupEmpty_[c];
    spec.onRelease = [this, full] {
      plates_->insertKeepingPlace(full);
      // The cup shares the plates layer with the dish images, so the back row is put in order
      // again after the cup returns to it.
      slots_->sortBackPlates();
    };
    spec.afterDrop = [full, empty](bool) {
      // The empty cup comes back only if the full one was hidden by being served. A cup dropped
      // where nobody takes it stays full.
      if (!full->isVisible) empty->isVisible = true;
    };
    drags_.push_back(serving_->servingDrag(cupFull_[c], std::move(spec)));
  }
}

void SeafoodKitchen::buildCursors() {
  const float B = bottom();
  auto riceImage = newImageNoDimensions("art/seafood_cursor_rice.png");
  anchor::BottomRight(riceImage);
  riceImage->x = C - 45;
  riceImage->y = B + 8;
  riceImage->name = "cursor_rice";
  devices_->insert(riceImage);
  auto saladImage = newImageNoDimensions("art/seafood_salad.png");
  // The salad cursor rests on its tray, so picking up salad means pressing the picture on the
  // tray.
  saladImage->x = saladTray_->x;
  saladImage->y = saladTray_->y;
  saladImage->name = "cursor_salad";
  devices_->insert(saladImage);

  CursorSpec rice;
  // Held by its lower right corner, 20 right of and below the finger; that corner is the drop point.
  rice.grip = Grip::corner(20, 20);
  rice.passWhenDisabled = true;
  rice.element = "rice";
  rice.window = DropWindow::widened(20, 10, 20);
  // Only the middle 60 % of its height takes a press.
  pv::Ref<pv::Image> ri = riceImage;
  rice.acceptPress = [ri](const pv::TouchEvent& e) {
    const pv::Bounds b = ri->contentBounds();
    const float h = b.yMax - b.yMin;
    // For an image reaching from y 100 to 200, presses from 120 to 180 are taken.
    return e.y >= b.yMin + 0.2f * h && e.y <= b.yMax - 0.2f * h;
  };
  // rice_ is still null when this lambda is made. It is read only at the drop, by which time the
  // assignment below has filled it.
  rice.onDrop = [this](float x, float y) { dropIngredient(*rice_, "rice", x, y); };
  rice_ = std::make_unique<Cursor>(riceImage, std::move(rice));

  CursorSpec salad;
  salad.grip = Grip::centre();
  salad.passWhenDisabled = false;
  salad.element = "salad";
  salad.window = DropWindow::exact();
  salad.onDrop = [this](float x, float y) { dropIngredient(*salad_, "salad", x, y); };
  salad_ = std::make_unique<Cursor>(saladImage, std::move(salad));
}

// The cooked and the burnt image each get a drag; the raw one gets none, so a salmon cannot be
// lifted while it cooks.
void SeafoodKitchen::attachSalmonDrags(int pan) {
  CookUnit* unit = salmon_[static_cast<size_t>(pan - 1)].get();
  for (const pv::Ref<pv::Image>& img : {unit->cookedImage(), unit->spoiltImage()}) {
    pv::Ref<pv::Image> item = img;
    DragHooks hooks;
    hooks.onPress = [this, unit, item](pv::TouchEvent&) {
      playSfx("sfx_tap");
      // Carried above every layer; the release puts it back into the devices layer.
      shift_->view().insertKeepingPlace(item);
      // The burn countdown stands still while the salmon is carried. dropSalmon starts it again if
      // no plate takes the salmon. A burnt salmon has no countdown left, hence the check.
      if (unit->spoilPending()) unit->pauseSpoil();
      return true;
    };
    hooks.onDrop = [this, pan](float x, float y) { return dropSalmon(pan, x, y); };
    DragOptions options;
    options.trash = trash_.get();
    options.returnToHomeParent = true;
    drags_.push_back(std::make_unique<DragObject>(item, std::move(hooks), options));
  }
}

// Tries the plate first, then the trash. A burnt salmon skips the plate test, so the trash is the
// only place that takes it.
bool SeafoodKitchen::dropSalmon(int pan, float x, float y) {
  CookUnit& unit = *salmon_[static_cast<size_t>(pan - 1)];
  if (unit.cooked()) {
    // Only the first slot under the salmon is tried. A salmon counts only on a plate: over an empty
    // slot it stays in its pan and marks nothing there.
    PlateSlot* slot = slots_->firstAt(family_, "p", x, y);
    if (slot && slot->flag(family_, "plate") == 1) {
      slot->flag(family_, "meat") = 1;
      // With plate and meat set, each of the four combinations of rice and salad has its row in
      // seafoodFamily. The pan is emptied only once the slot reports that it shows a dish.
      if (slot->checkWhichSandwichToShow(family_)) {
        pv::print("CANCEL TIMER");
        unit.empty();
        return true;
      }
    }
  }
  // Reached only when no plate took the salmon. It undoes the pause made when the salmon was
  // picked up, and must stay ahead of the final return so that a salmon back in its pan goes on
  // towards burning.
  if (!unit.spoilt() && unit.spoilPending()) {
    pv::print("RESUME TIMER");
    unit.resumeSpoil();
  }
  if (trash_->contains(x, y)) {
    trash_->close();
    pv::print("CANCEL TIMER");
    unit.empty();
    return true;
  }
  return false;
}

void SeafoodKitchen::dropIngredient(const Cursor& cursor, const std::string& flag, float x, float y) {
  // Unlike dropSalmon, this looks past plates that cannot take the topping. If the windows of
  // slots 1 and 3 both hold the point and slot 1 already has rice, the rice goes to slot 3.
  PlateSlot* slot = slots_->firstAt(family_, "p", x, y, cursor.spec().window, [this, &flag](PlateSlot& s) {
    return s.flag(family_, "meat") == 1 && s.flag(family_, flag) == 0;
  });
  if (!slot) return;
  slot->flag(family_, flag) = 1;
  slot->checkWhichSandwichToShow(family_);
}

// With a pot 80 wide and 60 high dropped at (100, 200), the spout is at (60, 218). The cup under
// that point is filled.
bool SeafoodKitchen::pourTea(float x, float y) {
  // The spout of the upright pot: half its width left of its centre, 30 % of its height below.
  const float sx = x - 0.5f * teapotW_, sy = y + 0.3f * teapotH_;
  for (size_t c = 0; c < 2; ++c) {
    // A cup that is already full is passed over. The bounds tested are those of the hidden full
    // picture, which stands exactly where the empty one does.
    if (cupFull_[c]->isVisible || !cupFull_[c]->contentBounds().containsStrict(sx, sy)) continue;
    cupFull_[c]->isVisible = true;
    cupEmpty_[c]->isVisible = false;
    break;
  }
  return false;  // the teapot never empties
}

bool SeafoodKitchen::baseBinTouchEvent(pv::TouchEvent& e) {
  // Later phases of the same touch are swallowed, so one press lays one plate.
  if (e.phase != pv::TouchPhase::Began) return true;
  playSfx("sfx_tap");
  // With all four slots taken, the press only makes its sound.
  if (PlateSlot* slot = slots_->firstFree(family_)) {
    slot->putBase(family_, "p", "plate");
    slots_->layerNew(*slot, slot->image(family_, "p")->picture);
  }
  return true;
}

bool SeafoodKitchen::salmonBinTouchEvent(pv::TouchEvent& e) {
  if (e.phase != pv::TouchPhase::Began) return true;
  // Only the upper 40 % is the salmon; a press below goes on to the plate stack beneath.
  const pv::Bounds b = salmonBin_->contentBounds();
  // For a bin reaching from y 200 to 300 the limit is 240: a press at 239 starts a salmon, one at
  // 240 is passed on.
  if (!(e.y < b.yMax - 0.6f * (b.yMax - b.yMin))) return false;
  playSfx("sfx_tap");
  // The first free pan, from pan 1 up, takes the salmon. If none is free, the press is still used
  // up and nothing is started.
  for (auto& unit : salmon_)
    if (unit->isFree()) {
      unit->start(cookMs_);
      break;
    }
  return true;
}

void SeafoodKitchen::resetKitchen() {
  // Slots are numbered from 1 to size() inclusive, unlike the arrays of this class.
  for (int n = 1; n <= slots_->size(); ++n) slots_->slot(n).clearAll();
  for (auto& unit : salmon_) unit->hideAll();
  trash_->close();
}

// Each item's picture and its cursor or pot switch together, so nothing locked is shown or usable.
// The upgrade list opens rice at 3, salad at 7 and soup at 14, so a maxLevelReached of 7 gives
// rice and salad but no soup.
void SeafoodKitchen::applyUnlocks(int maxLevelReached) {
  const RestaurantData& d = shift_->data();
  const bool rice = maxLevelReached >= d.unlockAt("rice");
  riceBin_->isVisible = rice;
  rice_->setEnabled(rice);
  const bool salad = maxLevelReached >= d.unlockAt("salad");
  saladTray_->isVisible = salad;
  salad_->setEnabled(salad);
  const bool soup = maxLevelReached >= d.unlockAt("soup");
  soupPot_->setUnlocked(soup);
  soupTable_->isVisible = soupTray_->isVisible = soup;
}

void SeafoodKitchen::applyDeviceSettings() {
  const std::string& key = shift_->data().upgradeKey;
  tables_->applyUpgrade(upgradeLevel(key, "tables"));
  soupPot_->runMs = seafood::kSoupMs;
  // Salmon level 2 with fryer level 1 gives 4500 ms, and both at 2 give 4000 ms. Salmon started
  // from now on use the new time.
  cookMs_ = seafood::salmonCookMs(upgradeLevel(key, "salmon"), upgradeLevel(key, "fryer"));
}

// Takes away soup that was cooked but not served. resetKitchen does not touch the bowls, so they
// are hidden here.
void SeafoodKitchen::clearKitchen() {
  for (auto& bowl : bowls_) bowl->isVisible = false;
}

}  // namespace

// The class is local to this source file, so other code gets the kitchen through this function and
// sees it only as a Kitchen.
std::unique_ptr<Kitchen> makeSeafoodKitchen() { return std::make_unique<SeafoodKitchen>(); }

}  // namespace game
