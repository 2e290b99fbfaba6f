// The kitchen toolkit's device kinds, each through a small test kitchen in a real shift: the drag
// object's home and grips, cursors that pass or swallow touches, the hand-off from a source, plate
// slots shared by two dish families, drops by x range, the oven, the dispenser, the cook unit and the
// batch producer; and the engine's bottom-based line and its refusal of incomplete data.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/images.h"
#include "kitchen_fixture.h"
#include "restaurants/burger/burger_data.h"
#include "restaurants/kitchen/batch_producer.h"
#include "restaurants/kitchen/cook_unit.h"
#include "restaurants/kitchen/cursor.h"
#include "restaurants/kitchen/dispenser.h"
#include "restaurants/kitchen/drag.h"
#include "restaurants/kitchen/oven.h"
#include "restaurants/kitchen/plate_row.h"
#include "restaurants/kitchen/scenery.h"
#include "restaurants/kitchen/serving.h"

namespace shifttest {
namespace {

// What a test kitchen builds, and the handles it keeps for the test.
struct TestKitchenState {
  std::function<void(game::ShiftEngine&)> build;
  game::ShiftEngine* shift = nullptr;
  std::vector<std::shared_ptr<void>> keep;
};
TestKitchenState& tk() {
  static TestKitchenState s;
  return s;
}

class TestKitchen : public game::Kitchen {
 public:
  void buildKitchen(game::ShiftEngine& shift) override {
    tk().shift = &shift;
    shift.buildScenery("art/Resto_1_BG.png");
    if (tk().build) tk().build(shift);
  }
  void resetKitchen() override {}
  void applyUnlocks(int) override {}
  void applyDeviceSettings() override {}
  void clearKitchen() override {}
};
std::unique_ptr<game::Kitchen> makeTestKitchen() { return std::make_unique<TestKitchen>(); }

template <typename T>
T* keep(std::unique_ptr<T> p) {
  T* raw = p.get();
  tk().keep.push_back(std::shared_ptr<T>(std::move(p)));
  return raw;
}

// The burger's tables with one customer who arrives late, so the kitchen is quiet while tested.
game::RestaurantData quietData() {
  game::RestaurantData d = game::burgerData();
  d.levels.assign(30, game::LevelTable{90, {{9}}, {1}});
  d.startDelayMs = 60000;
  return d;
}

pv::Ref<pv::Image> picture(pv::Group& layer, const std::string& file, float x, float y) {
  auto img = game::newImageNoDimensions(file);
  img->x = x;
  img->y = y;
  layer.insert(img);
  return img;
}

Point contentOf(const pv::DisplayObject& obj) {
  float x, y;
  game::contentPosition(obj, x, y);
  return {x, y};
}

class Toolkit : public KitchenFixture {
 protected:
  void TearDown() override {
    tk() = {};
    KitchenFixture::TearDown();
  }
  // Starts a quiet shift whose test kitchen runs `build` after the scenery.
  void startWith(std::function<void(game::ShiftEngine&)> build) {
    tk().build = std::move(build);
    start(quietData(), &makeTestKitchen);
    ASSERT_NE(tk().shift, nullptr);
  }
};

// An item at (-7, 15) in a group at (436, 185), lifted above every layer while held, goes back into
// that group at (-7, 15); each grip places the held item as it says.
TEST_F(Toolkit, DragHomeIsKeptInItsOwnGroupAndEachGripHoldsTheItemAsItSays) {
  struct Case {
    const char* name;
    game::Grip grip;
    bool corner;  // the item is anchored at its bottom-right corner
    bool returnToParent;
    Point held;  // where the item's anchor is while the finger is at (300, 150)
  };
  const Case cases[] = {
      {"keep offset", game::Grip::keepOffset(), false, true, {296, 146}},
      {"centre", game::Grip::centre(), false, true, {300, 150}},
      {"corner", game::Grip::corner(20, 20), true, true, {320, 170}},
      {"stays lifted", game::Grip::keepOffset(), false, false, {296, 146}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    pv::Ref<pv::Group> group;
    pv::Ref<pv::Image> item;
    game::DragObject* drag = nullptr;
    int drops = 0;
    startWith([&](game::ShiftEngine& shift) {
      group = pv::newGroup(shift.layers.devices.get());
      group->x = 436;
      group->y = 185;
      item = picture(*group, "art/burger_dish_cola.png", -7, 15);
      if (c.corner) {
        item->anchorX = item->anchorY = 1;
        item->x = -7 + 0.5f * item->width;
        item->y = 15 + 0.5f * item->height;
      }
      game::DragHooks hooks;
      game::ShiftEngine* s = &shift;
      hooks.onPress = [s, &item](pv::TouchEvent&) {
        s->view().insertKeepingPlace(item);
        return true;
      };
      hooks.onDrop = [&drops](float, float) {
        ++drops;
        return false;
      };
      game::DragOptions options;
      options.grip = c.grip;
      options.returnToHomeParent = c.returnToParent;
      drag = keep(std::make_unique<game::DragObject>(item, std::move(hooks), options));
    });
    const float homeX = item->x, homeY = item->y;
    const Point pressAt{433, 204};
    const Point homeContent = contentOf(*item);
    press(pressAt);
    ASSERT_TRUE(drag->holding());
    move({300, 150});
    const Point held = contentOf(*item);
    EXPECT_NEAR(held.x, c.held.x, 0.01f);
    EXPECT_NEAR(held.y, c.held.y, 0.01f);
    lift({300, 150});
    EXPECT_FALSE(drag->holding());
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(item->isVisible);
    if (c.returnToParent) {
      EXPECT_EQ(item->parent(), group.get());
      EXPECT_FLOAT_EQ(item->x, homeX);
      EXPECT_FLOAT_EQ(item->y, homeY);
    } else {
      EXPECT_EQ(item->parent(), &tk().shift->view());
      const Point back = contentOf(*item);
      EXPECT_NEAR(back.x, homeContent.x, 0.01f);
      EXPECT_NEAR(back.y, homeContent.y, 0.01f);
    }
  }
}

// A resting cursor lies over a device that takes presses: enabled it takes the touch; disabled it
// lets the touch through or swallows it, as its kitchen says.
TEST_F(Toolkit, DisabledCursorPassesOrSwallowsTheTouch) {
  struct Case {
    const char* name;
    bool enabled, passWhenDisabled;
    int beneathPresses;
    bool cursorTakes;
  };
  const Case cases[] = {{"enabled", true, true, 0, true},
                        {"disabled, passing", false, true, 1, false},
                        {"disabled, swallowing", false, false, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    int beneath = 0;
    std::vector<Point> drops;
    game::Cursor* cursor = nullptr;
    startWith([&](game::ShiftEngine& shift) {
      auto device = picture(*shift.layers.devices, "art/burger_garnish_bin.png", 300, 200);
      device->addTouchListener([&beneath](pv::TouchEvent& e) {
        if (e.phase == pv::TouchPhase::Began) ++beneath;
        return true;
      });
      auto img = picture(*shift.layers.devices, "art/burger_part_lettuce.png", 300, 200);
      game::CursorSpec spec;
      spec.passWhenDisabled = c.passWhenDisabled;
      spec.onDrop = [&drops](float x, float y) { drops.push_back({x, y}); };
      cursor = keep(std::make_unique<game::Cursor>(img, spec));
      cursor->setEnabled(c.enabled);
    });
    EXPECT_FALSE(cursor->image()->isVisible);
    press({302, 201});
    EXPECT_EQ(beneath, c.beneathPresses);
    EXPECT_EQ(cursor->holding(), c.cursorTakes);
    if (c.cursorTakes) {
      EXPECT_TRUE(cursor->image()->isVisible);
      EXPECT_EQ(cursor->image()->parent()->children().back(), cursor->image());
    }
    move({200, 150});
    lift({200, 150});
    ASSERT_EQ(drops.size(), c.cursorTakes ? 1u : 0u);
    if (c.cursorTakes) {
      EXPECT_NEAR(drops[0].x, 200, 0.01f);  // centred on the finger
      EXPECT_NEAR(drops[0].y, 150, 0.01f);
    }
    EXPECT_FALSE(cursor->image()->isVisible);
    EXPECT_FLOAT_EQ(cursor->image()->x, 300);
    EXPECT_FLOAT_EQ(cursor->image()->y, 200);
  }
}

// A source hands its press to a fresh item; the rest of the touch is the item's. A ready dispenser
// hands out its cup the same way, and a cup nobody takes goes back in.
TEST_F(Toolkit, ASourceHandsItsPressToAFreshItemAndADispenserGetsItsCupBack) {
  int sourceEvents = 0;
  std::vector<Point> drops;
  game::DragObject* bottle = nullptr;
  game::Dispenser* machine = nullptr;
  game::DragObject* cup = nullptr;
  game::TrashBin* trash = nullptr;
  pv::Ref<pv::Image> blank, refill, finish;
  startWith([&](game::ShiftEngine& shift) {
    pv::Group& dev = *shift.layers.devices;
    trash = keep(std::make_unique<game::TrashBin>(dev, "art/burger_bin_close.png", "art/burger_bin_open.png", 40, 320));
    auto serving = keep(std::make_unique<game::Serving>(shift, *trash));
    auto source = picture(dev, "art/burger_garnish_bin.png", 300, 250);
    auto item = picture(dev, "art/burger_dish_cola.png", 300, 250);
    item->isVisible = false;
    game::DragHooks hooks;
    hooks.onPress = [item](pv::TouchEvent&) {
      item->isVisible = true;
      return true;
    };
    hooks.onDrop = [&drops](float x, float y) {
      drops.push_back({x, y});
      return true;
    };
    game::DragOptions options;
    options.grip = game::Grip::centre();
    bottle = keep(std::make_unique<game::DragObject>(item, std::move(hooks), options));
    source->addTouchListener([&sourceEvents, b = bottle](pv::TouchEvent& e) {
      ++sourceEvents;
      if (e.phase == pv::TouchPhase::Began) b->pickUp(e);
      return true;
    });

    blank = picture(dev, "art/burger_drinks_machine_size1.png", 100, 150);
    refill = picture(dev, "art/burger_drinks_machine_size2.png", 100, 150);
    finish = picture(dev, "art/burger_drinks_machine_size3.png", 100, 150);
    auto area = pv::newRect(100, 150, 40, 40, &dev);
    area->isVisible = false;
    area->isHitTestable = true;
    game::DispenserSpec spec;
    spec.emptyPicture = blank;
    spec.workingPicture = refill;
    spec.readyPicture = finish;
    spec.timerKey = "drink1";
    spec.emptyPressSound = "sfx_beverage";
    machine = keep(std::make_unique<game::Dispenser>(shift, area, spec));
    machine->workMs = 1000;
    auto cupImg = picture(dev, "art/burger_dish_cola.png", 100, 170);
    cupImg->isVisible = false;
    game::ServingDragSpec cs;
    cs.dish = 9;
    cs.grip = game::Grip::centre();
    game::Dispenser* m = machine;
    cs.afterDrop = [m, cupImg](bool used) {
      cupImg->isVisible = false;
      if (used)
        m->taken();
      else
        m->returned();
    };
    cup = keep(serving->servingDrag(cupImg, cs));
    machine->handOff = [c = cup, cupImg](pv::TouchEvent& e) {
      cupImg->isVisible = true;
      return c->pickUp(e);
    };
  });

  press({300, 250});
  EXPECT_TRUE(bottle->holding());
  EXPECT_TRUE(bottle->item()->isVisible);
  move({250, 120});
  lift({250, 120});
  EXPECT_EQ(sourceEvents, 1);  // move and release went to the bottle
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_NEAR(drops[0].x, 250, 0.01f);
  EXPECT_NEAR(drops[0].y, 120, 0.01f);
  EXPECT_FALSE(bottle->item()->isVisible);

  using State = game::Dispenser::State;
  press({100, 150});
  EXPECT_EQ(machine->state(), State::Empty);  // it starts when the finger lifts
  lift({100, 150});
  EXPECT_EQ(machine->state(), State::Working);
  EXPECT_TRUE(refill->isVisible);
  advance(1000);
  EXPECT_EQ(machine->state(), State::Ready);
  EXPECT_TRUE(finish->isVisible);
  press({100, 150});
  EXPECT_EQ(machine->state(), State::Held);
  EXPECT_TRUE(cup->holding());
  EXPECT_TRUE(blank->isVisible);
  move({300, 100});
  lift({300, 100});  // nobody takes it
  EXPECT_EQ(machine->state(), State::Ready);
  EXPECT_TRUE(finish->isVisible);
  press({100, 150});
  const pv::Bounds tb = trash->open()->contentBounds();
  const Point overTrash{0.5f * (tb.xMin + tb.xMax), 0.5f * (tb.yMin + tb.yMax)};
  move(overTrash);
  EXPECT_TRUE(trash->open()->isVisible);
  lift(overTrash);
  EXPECT_FALSE(trash->open()->isVisible);
  EXPECT_EQ(machine->state(), State::Empty);
  EXPECT_TRUE(blank->isVisible);
}

// A cancelled touch on an empty dispenser lets the touch go; a dispenser whose cancel counts as
// lifted starts its work as the release would.
TEST_F(Toolkit, ACancelOnAnEmptyDispenserStartsItOnlyWhenItCountsAsARelease) {
  using State = game::Dispenser::State;
  std::vector<game::Dispenser*> machines;
  startWith([&](game::ShiftEngine& shift) {
    for (int i = 0; i < 2; ++i) {
      auto area = pv::newRect(100 + 100.0f * static_cast<float>(i), 150, 40, 40, shift.layers.devices.get());
      area->isVisible = false;
      area->isHitTestable = true;
      game::DispenserSpec spec;
      spec.timerKey = "drink" + std::to_string(i + 1);
      spec.cancelStarts = i == 1;
      machines.push_back(keep(std::make_unique<game::Dispenser>(shift, area, spec)));
    }
  });
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 1 ? "cancel starts" : "cancel only lets go");
    const Point at{100 + 100.0f * static_cast<float>(i), 150};
    press(at);
    cancel({300, 300});
    EXPECT_EQ(machines[static_cast<size_t>(i)]->state(), i == 1 ? State::Working : State::Empty);
    // The touch was let go: a later release elsewhere reaches nothing of the dispenser.
    lift({300, 300});
    EXPECT_EQ(machines[static_cast<size_t>(i)]->state(), i == 1 ? State::Working : State::Empty);
  }
}

// Two dish families share the slots' one occupancy; each keeps its own flags and rule; drops by x
// range take any height; the back row is drawn behind.
TEST_F(Toolkit, SlotsSharedByTwoFamiliesAndDropsByXRange) {
  std::unique_ptr<game::PlateRow> row;
  startWith([&](game::ShiftEngine& shift) {
    game::DishFamily tray{"corndog", {"tray", "corndog"}, {}, game::DishRule::HideAllShowMatch, {}, "tray_"};
    tray.rows = {{"t", "art/burger_dish_hotdog_b.png", {1, 0}, 0, true, 0, 0},
                 {"sc", "art/burger_dish_hotdog_bs.png", {1, 1}, 1, false, 0, 0},
                 {"dc", "art/burger_dish_hotdog_bsk.png", {1, 2}, 5, false, 0, 0}};
    game::DishFamily donut{"donut", {"donut", "glaze"}, {}, game::DishRule::ShowIfHidden, {}, "donut_"};
    donut.rows = {{"dp", "art/burger_dish_burger_b.png", {1, 0}, 9, true, 0, 0},
                  {"dg", "art/burger_dish_burger_bb.png", {1, 1}, 10, false, 0, -5}};
    // A donut picture is a group: the dish on a serviette.
    donut.makePicture = [](const game::DishRow& r) -> pv::Ref<pv::DisplayObject> {
      auto g = pv::newGroup();
      picture(*g, "art/burger_plates.png", 0, 0);
      picture(*g, r.file, 0, -5);
      return g;
    };
    auto slot = [](int n, bool back, float x, float y) {
      game::SlotSpec s;
      s.number = n;
      s.backRow = back;
      s.places = {game::FamilyPlace{x, y, back ? 0.85f : 0.9f}, game::FamilyPlace{x + 5, y, back ? 0.95f : 1.f}};
      s.drop = {game::DropArea::Kind::XRange, x + 10, y, 68, 20};
      return s;
    };
    row =
        std::make_unique<game::PlateRow>(*shift.layers.plates, std::vector<game::DishFamily>{tray, donut},
                                         std::vector<game::SlotSpec>{slot(1, false, 196, 190), slot(2, true, 276, 168)},
                                         game::PlateRow::BackSort::SlotOrder, std::vector<int>{1, 2});
  });
  const int T = row->family("corndog"), D = row->family("donut");
  game::PlateSlot& s1 = row->slot(1);
  game::PlateSlot& s2 = row->slot(2);
  EXPECT_NEAR(s1.images(T)[0].picture->xScale, 0.9f, 1e-6);
  EXPECT_NEAR(s2.images(D)[0].picture->xScale, 0.95f, 1e-6);
  EXPECT_EQ(s2.images(D)[0].picture->kind(), pv::ObjectKind::Group);

  // One occupancy: a tray on slot 1 sends the next donut to slot 2.
  ASSERT_EQ(row->firstFree(T), &s1);
  s1.putBase(T, "t", "tray");
  EXPECT_EQ(row->firstFree(D), &s2);
  s2.place(D, "dp");
  s2.flag(D, "donut") = 1;
  EXPECT_EQ(row->firstFree(T), nullptr);

  // The corndog family hides all and shows the match, true also when nothing changes.
  s1.flag(T, "corndog") = 1;
  EXPECT_TRUE(s1.checkWhichSandwichToShow(T));
  EXPECT_EQ(s1.shown(T)->key(), "sc");
  EXPECT_TRUE(s1.checkWhichSandwichToShow(T));
  // The donut family has the burger's rule: true only when the picture was hidden.
  s2.flag(D, "glaze") = 1;
  EXPECT_TRUE(s2.checkWhichSandwichToShow(D));
  EXPECT_EQ(s2.shown(D)->key(), "dg");
  EXPECT_FALSE(s2.checkWhichSandwichToShow(D));
  // Slot 2 is the back row: its shown picture lies behind slot 1's.
  const auto& kids = row->layer().children();
  auto index = [&kids](const pv::DisplayObject* o) {
    return std::find_if(kids.begin(), kids.end(), [o](auto& k) { return k.get() == o; }) - kids.begin();
  };
  EXPECT_LT(index(s2.shown(D)->picture.get()), index(s1.shown(T)->picture.get()));

  // Flags of the other family set on a slot stay when one family is served; the slot is free.
  s1.flag(D, "glaze") = 1;
  s1.clearFamily(T);
  EXPECT_FALSE(s1.occupied);
  EXPECT_EQ(s1.flag(D, "glaze"), 1);
  EXPECT_EQ(s1.flag(T, "corndog"), 0);
  EXPECT_EQ(s1.shown(T), nullptr);

  // X-range drops: slot 1's rect spans x 172..240, slot 2's 252..320, at any height, edges excluded.
  struct Drop {
    float x, y;
    int slot;  // 0: none
  };
  for (const Drop& d : {Drop{173, 190, 1}, Drop{200, 20, 1}, Drop{239.9f, 400, 1}, Drop{172, 190, 0}, Drop{240, 190, 0},
                        Drop{246, 190, 0}, Drop{253, 168, 2}, Drop{319, 0, 2}, Drop{320, 168, 0}}) {
    game::PlateSlot* got = row->firstDropAt(d.x, d.y);
    EXPECT_EQ(got ? got->number() : 0, d.slot) << d.x << "," << d.y;
  }
  // A qualifying test skips a taken slot.
  s1.occupied = true;
  EXPECT_EQ(row->firstDropAt(200, 190, [](game::PlateSlot& s) { return !s.occupied; }), nullptr);
  // A widened window takes a drop beside the picture.
  const pv::Bounds b = s1.bounds(T, "t");
  const game::DropWindow widened = game::DropWindow::widened(20, 10, 10);
  EXPECT_EQ(row->firstAt(T, "t", b.xMin - 15, 0.5f * (b.yMin + b.yMax), widened), &s1);
  EXPECT_EQ(row->firstAt(T, "t", b.xMin - 25, 0.5f * (b.yMin + b.yMax), widened), nullptr);
  EXPECT_EQ(row->firstAt(T, "t", b.xMin - 15, 0.5f * (b.yMin + b.yMax)), nullptr);
}

// The oven in a group at (436, 185): one item at a time, baked and then parked or burnt, its door
// open while a raw item hovers over it empty and while its baked item is held, and the baked item
// back in the oven group at (-7, 15) when nobody takes it.
TEST_F(Toolkit, OvenBakesOneItemAndTakesItsBakedItemBack) {
  for (bool burns : {false, true}) {
    SCOPED_TRACE(burns ? "burning oven" : "parking oven");
    TearDown();
    SetUp();
    game::Oven* oven = nullptr;
    game::TrashBin* trash = nullptr;
    std::vector<std::string> placed;
    startWith([&](game::ShiftEngine& shift) {
      trash = keep(std::make_unique<game::TrashBin>(*shift.layers.devices, "art/burger_bin_close.png",
                                                    "art/burger_bin_open.png", 40, 320));
      auto serving = keep(std::make_unique<game::Serving>(shift, *trash));
      game::OvenSpec spec;
      spec.backFile = "art/burger_cooker_1.png";
      spec.glowFile = "art/burger_garnish_bin.png";
      spec.frontFile = "art/burger_plates.png";
      spec.doorClosedFile = "art/burger_ketchup_0.png";
      spec.doorOpenFile = "art/burger_ketchup_1.png";
      spec.x = 436;
      spec.y = 185;
      spec.itemX = -7;
      spec.itemY = 15;
      spec.items = {{"a", "art/burger_dish_burger_b.png", "art/burger_dish_burger_bb.png", 1}};
      if (burns) spec.ruinedFile = "art/burger_cooking1_spoilt.png";
      oven = keep(std::make_unique<game::Oven>(shift, *shift.layers.devices, spec, *serving));
      oven->bakeMs = 1000;
      oven->burnMs = 1000;
      oven->place = [&placed](const std::string& key, float x, float) {
        if (x > 150) return false;
        placed.push_back(key);
        return true;
      };
    });
    EXPECT_FALSE(oven->accepts("b"));
    oven->hover(429, 200);
    EXPECT_TRUE(oven->doorOpen());
    oven->hover(100, 100);
    EXPECT_FALSE(oven->doorOpen());
    ASSERT_TRUE(oven->start("a"));
    EXPECT_TRUE(oven->isCooking());
    EXPECT_FALSE(oven->accepts("a"));
    oven->hover(429, 200);
    EXPECT_FALSE(oven->doorOpen());  // a busy oven's door stays
    advance(1000);
    const pv::Ref<pv::Image> baked = oven->bakedImage("a");
    ASSERT_TRUE(baked->isVisible);
    EXPECT_EQ(oven->isCooking(), burns);
    EXPECT_TRUE(oven->hasContent());

    press({429, 200});
    EXPECT_TRUE(oven->doorOpen());
    EXPECT_EQ(baked->parent(), &tk().shift->view());
    advance(2000);  // a held item does not burn
    move({300, 100});
    lift({300, 100});  // nobody takes it
    EXPECT_EQ(baked->parent(), oven->group().get());
    EXPECT_FLOAT_EQ(baked->x, -7);
    EXPECT_FLOAT_EQ(baked->y, 15);
    EXPECT_TRUE(baked->isVisible);
    EXPECT_FALSE(oven->doorOpen());
    EXPECT_TRUE(oven->hasContent());
    const auto& members = oven->group()->children();
    EXPECT_EQ(members[members.size() - 4], baked);  // behind the front and both doors

    if (burns) {
      advance(1000);
      EXPECT_FALSE(baked->isVisible);
      ASSERT_TRUE(oven->ruinedImage()->isVisible);
      EXPECT_FALSE(oven->isCooking());
      drag({429, 200}, {100, 100});  // the ruined item is never parked
      EXPECT_TRUE(placed.empty());
      EXPECT_TRUE(oven->hasContent());
      const pv::Bounds tb = trash->open()->contentBounds();
      drag({429, 200}, {0.5f * (tb.xMin + tb.xMax), 0.5f * (tb.yMin + tb.yMax)});
      EXPECT_FALSE(oven->ruinedImage()->isVisible);
    } else {
      advance(5000);
      EXPECT_TRUE(baked->isVisible);  // it waits for good
      drag({429, 200}, {100, 100});
      EXPECT_EQ(placed, std::vector<std::string>{"a"});
      EXPECT_FALSE(baked->isVisible);
    }
    EXPECT_FALSE(oven->hasContent());
    EXPECT_TRUE(oven->accepts("a"));
  }
}

// A cook unit on named shift timers does not spoil while held; a batch producer started by a drop
// ignores touches on its idle picture.
TEST_F(Toolkit, CookUnitWaitsWhileHeldAndABatchStartsFromADrop) {
  game::CookUnit* pan = nullptr;
  game::BatchProducer* fryer = nullptr;
  int batches = 0, cooked = 0;
  startWith([&](game::ShiftEngine& shift) {
    game::CookUnitSpec spec{"art/burger_cooking1_raw.png",
                            "art/burger_cooking1_cooked.png",
                            "art/burger_cooking1_spoilt.png",
                            350,
                            200,
                            0,
                            0.95f,
                            3,
                            "salmon_cook_3",
                            "salmon_burn_3"};
    pan = keep(std::make_unique<game::CookUnit>(shift, *shift.layers.devices, spec));
    pan->spoilMs = 1000;
    pan->onCooked = [&cooked] { ++cooked; };
    fryer =
        keep(game::BatchProducer::bottomCentred(shift, *shift.layers.devices, "art/burger_chip_fryer_0.png",
                                                "art/burger_chip_fryer_1.png", 150, 300, "donut_fryer_cook", false));
    fryer->runMs = 1500;
    fryer->onDone = [&batches] { ++batches; };
  });
  EXPECT_NEAR(pan->raw()->yScale, 0.95f, 1e-6);
  pan->start(1000);
  EXPECT_TRUE(tk().shift->hasShiftTimer("salmon_cook_3"));
  advance(1000);
  EXPECT_EQ(cooked, 1);
  ASSERT_TRUE(pan->cooked());
  pan->pauseSpoil();
  advance(3000);
  EXPECT_TRUE(pan->cooked());
  pan->resumeSpoil();
  advance(500);  // the time left at the pause runs on, frame by frame
  EXPECT_TRUE(pan->cooked());
  advance(1000);
  EXPECT_TRUE(pan->spoilt());
  pan->empty();
  EXPECT_TRUE(pan->isFree());

  fryer->setUnlocked(true);
  tap({150, 290});
  EXPECT_FALSE(fryer->running());
  EXPECT_TRUE(fryer->start());
  EXPECT_FALSE(fryer->start());  // one batch at a time
  advance(1500);
  EXPECT_EQ(batches, 1);
  EXPECT_FALSE(fryer->running());
}

// On a screen wider than the content area the serving bar and the tables run on, mirrored, up to the
// side masks at the background's edges; the tables' continuations follow the upgrade's swap.
TEST_F(Toolkit, SceneryRunsOnToTheSideMasksOnEveryScreenShape) {
  for (int pixelWidth : {960, 1280, 1680}) {
    SCOPED_TRACE(pixelWidth);
    TearDown();
    SetUp();
    pv::rt().stage.metrics = pv::ScreenMetrics::letterbox(pixelWidth, 720);
    game::TablesPictures* tables = nullptr;
    startWith([&](game::ShiftEngine& shift) {
      tables = keep(std::make_unique<game::TablesPictures>(shift, "art/burger_tables1.png", "art/burger_tables2.png",
                                                           240, 150));
      game::buildServingBar(shift, "art/burger_serving_bar.png", 240, 320);
    });
    game::ShiftEngine& shift = *tk().shift;
    EXPECT_FLOAT_EQ(shift.sceneryLeft, -45);  // the 570 wide background, centred
    EXPECT_FLOAT_EQ(shift.sceneryRight, 525);
    // The span that the shown pictures of a file cover, from the left scenery edge on, without gaps.
    auto covered = [&](pv::Group& layer, const std::string& file) {
      std::vector<pv::Bounds> parts;
      for (const auto& c : layer.children())
        if (auto* img = dynamic_cast<pv::Image*>(c.get()); img && img->file() == file && img->isVisible)
          parts.push_back(img->contentBounds());
      std::sort(parts.begin(), parts.end(), [](const pv::Bounds& a, const pv::Bounds& b) { return a.xMin < b.xMin; });
      float reach = shift.sceneryLeft;
      for (const auto& b : parts)
        if (b.xMin <= reach + 0.5f) reach = std::max(reach, b.xMax);
      return parts.empty() || parts.front().xMin > shift.sceneryLeft + 0.5f ? shift.sceneryLeft : reach;
    };
    EXPECT_GE(covered(*shift.layers.counter, "art/burger_serving_bar.png"), shift.sceneryRight);
    EXPECT_GE(covered(shift.view(), "art/burger_tables1.png"), shift.sceneryRight);
    tables->applyUpgrade(3);
    EXPECT_GE(covered(shift.view(), "art/burger_tables2.png"), shift.sceneryRight);
    EXPECT_EQ(covered(shift.view(), "art/burger_tables1.png"), shift.sceneryLeft) << "the first set hides whole";
  }
}

// A bottom-based restaurant's customers, zones, cash payments, balloons and patience bars stand on
// its line measured from the visible bottom edge, whatever the screen's height.
TEST_F(Toolkit, BottomBasedLineHoldsBalloonsAndPatienceBarsToo) {
  struct Case {
    int pixelHeight;
    float line, cash;
  };
  for (const Case& c : {Case{640, 90, 162}, Case{720, 110, 182}}) {
    SCOPED_TRACE(c.pixelHeight);
    TearDown();
    SetUp();
    pv::rt().stage.metrics = pv::ScreenMetrics::letterbox(960, c.pixelHeight);
    game::RestaurantData d = quietData();
    d.layout.base = game::LineBase::Bottom;
    d.layout.customerY = d.layout.zoneY = d.layout.balloonY = -230;
    for (float& y : d.layout.cashY) y = -158;
    tk().build = {};
    start(d, &makeTestKitchen);
    pv::Group* v = view();
    ASSERT_NE(v, nullptr);
    for (const char* name : {"balloon1", "zone2", "customer5"}) {
      pv::DisplayObject* o = findNamed(*v, name);
      ASSERT_NE(o, nullptr) << name;
      EXPECT_FLOAT_EQ(o->y, c.line) << name;
    }
    pv::DisplayObject* cash = findNamed(*v, "cash3");
    ASSERT_NE(cash, nullptr);
    EXPECT_FLOAT_EQ(cash->y, c.cash);
  }
}

// Data with a field left unset is named field by field; the burger's is complete, and its kitchen
// thresholds come from its upgrade list.
TEST(ToolkitData, IncompleteRestaurantDataIsNamedAndUnlocksComeFromTheUpgradeList) {
  EXPECT_TRUE(game::missingFields(game::burgerData()).empty());
  const std::vector<std::string> missing = game::missingFields(game::RestaurantData{});
  for (const char* f : {"index", "key", "upgradeKey", "startDelayMs", "spawnTimerKey", "menu", "levels (30 of them)",
                        "upgrades", "layout.base", "layout.customerY", "layout.balloonY", "layout.zoneY",
                        "layout.cashX[0]", "layout.cashY[2]", "layout.iconScale"})
    EXPECT_NE(std::find(missing.begin(), missing.end(), f), missing.end()) << f;
  game::RestaurantData noFile = game::burgerData();
  noFile.menu[2].file.clear();
  EXPECT_EQ(game::missingFields(noFile), std::vector<std::string>{"menu[3].file"});
  EXPECT_EQ(game::burgerData().iconFile(9), "art/burger_dish_cola.png");
  const game::RestaurantData& b = game::burgerData();
  EXPECT_EQ(b.unlockAt("sausages"), 3);
  EXPECT_EQ(b.unlockAt("lettuce"), 7);
  EXPECT_EQ(b.unlockAt("ketchup"), 9);
  EXPECT_EQ(b.unlockAt("deepfryer"), 14);
  EXPECT_EQ(&game::restaurantUpgrades(1), b.upgrades);
}

// The shift tests seed any restaurant's upgrades and record, and read any restaurant's record back.
// The shared readers of a restaurant's written tables: every row gets its range's spawn row, a
// level no range holds reads the last range (never past the table), and a device time outside
// levels 0..3 reads level 0's.
TEST(ToolkitData, LevelRowsTakeTheirRangesSpawnRowAndStepTablesReadLevelZeroOutsideTheirLevels) {
  const std::vector<game::SpawnRange> ranges = {{1, 1, {5, 4}}, {2, 3, {3, 2, 1}}};
  const std::vector<game::LevelRow> rows = {{90, {{1}, {2}}}, {150, {{1, 2}}}, {200, {{2}}}, {250, {{1}}}};
  const std::vector<game::LevelTable> tables = game::levelTables(rows, ranges);
  ASSERT_EQ(tables.size(), 4u);
  EXPECT_EQ(tables[0].cashTarget, 90);
  EXPECT_EQ(tables[0].orders, (std::vector<std::vector<int>>{{1}, {2}}));
  EXPECT_EQ(tables[0].spawnTime, (std::vector<int>{5, 4}));
  EXPECT_EQ(tables[2].spawnTime, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(tables[3].spawnTime, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(&game::spawnTimeOf(ranges, 0), &ranges.back().spawnTime);

  const std::array<std::int64_t, 4> byLevel = {5000, 4500, 3900, 3200};
  const std::pair<int, std::int64_t> cases[] = {{-1, 5000}, {0, 5000}, {1, 4500}, {2, 3900}, {3, 3200}, {4, 5000}};
  for (const auto& [level, ms] : cases) EXPECT_EQ(game::msByLevel(byLevel, level), ms) << "level " << level;
}

TEST(ToolkitRunner, ProfilesAreSeededForAnyRestaurant) {
  const std::string dir = freshDir("save");
  Profile p;
  p.restaurant = 5;
  p.upgrades = {{"salmon", 3}};
  p.maxLevelReached = 14;
  p.level = 14;
  p.starsOfLevel = 2;
  seedProfile(dir, p);
  const nlohmann::json save = dumpSave(dir);
  const nlohmann::json rec = restaurantRecord(save, 5);
  ASSERT_TRUE(rec.is_object());
  EXPECT_EQ(rec.value("maxLevelReached", -1), 14);
  EXPECT_EQ(restaurantRecord(save, 1).value("maxLevelReached", -1), 0);
  ASSERT_TRUE(save.contains("player.upgrades"));
  EXPECT_EQ(save["player.upgrades"]["resto4"]["salmon"], 3);
  EXPECT_EQ(restaurantRecord(save, 9), nlohmann::json::object());
}

TEST(ToolkitDataDeathTest, RegisteringIncompleteDataStops) {
  EXPECT_DEATH(
      {
        game::RestaurantData d = game::burgerData();
        d.layout.zoneY = game::kUnsetY;
        game::registerRestaurantScene("game_station_9", d, &makeTestKitchen);
      },
      "");
}

}  // namespace
}  // namespace shifttest
