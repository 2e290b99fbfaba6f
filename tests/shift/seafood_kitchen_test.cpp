// The seafood kitchen in an in-process shift, where a test needs exact times, exact drop points or
// a look at which picture shows: salmon that cooks, burns and waits while held, the rice paddle's
// drop window, the teapot over two cups, the soup pot, and the kitchen on a taller screen.
#include "restaurants/seafood/seafood_kitchen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/profile.h"
#include "kitchen_fixture.h"
#include "restaurants/seafood/seafood_data.h"
#include "seafood_places.h"

namespace shifttest {
namespace {

using namespace seafood;

// The seafood's tables with one customer on every level, who orders `dishes`.
game::RestaurantData oneCustomer(std::vector<int> dishes) {
  game::RestaurantData d = game::seafoodData();
  d.levels.assign(30, game::LevelTable{90, {std::move(dishes)}, {1, 5}});
  return d;
}

// No customer for two minutes: the kitchen alone, while the shift runs on.
game::RestaurantData quiet() {
  game::RestaurantData d = oneCustomer({1});
  d.startDelayMs = 120000;
  return d;
}

class SeafoodKitchen : public KitchenFixture {
 protected:
  // Opens the kitchen as far as `maxLevelReached`, then starts a shift of `data`.
  std::int64_t open(int maxLevelReached, const game::RestaurantData& data) {
    game::setRestoNumber(5, "maxLevelReached", maxLevelReached);
    return start(data, &game::makeSeafoodKitchen);
  }
  pv::DisplayObject& obj(const std::string& name) {
    pv::DisplayObject* o = view() ? findNamed(*view(), name) : nullptr;
    if (!o) {
      ADD_FAILURE() << "no object " << name;
      static pv::Group none;
      return none;
    }
    return *o;
  }
  bool shows(const std::string& name) { return obj(name).isVisible; }
  // The group the layers are kept in, and the devices layer (where the salmon bin lies).
  pv::Group* layersRoot() { return obj("salmon_bin").parent()->parent(); }
  pv::Group* devicesLayer() { return obj("salmon_bin").parent(); }
  // What slot 1 shows: "p", "f", "fr", "fs", "fe" or "" for nothing.
  std::string slot(int n) {
    for (const char* key : {"p", "f", "fr", "fs", "fe"})
      if (shows(std::string("seafood_") + key + "_" + std::to_string(n))) return key;
    return "";
  }
  // A cooked salmon on pan 1, a plate on slot 1 and the salmon on it.
  void salmonOnSlot1() {
    tap(kPlateStack);
    tap(kSalmonBin);
    advance(5000);
    ASSERT_TRUE(shows("cooked1"));
    drag(kPan[0], kSlot[0]);
  }
};

TEST_F(SeafoodKitchen, SalmonCooksBurnsAndOnlyTheTrashFreesABurntPan) {
  open(0, quiet());
  tap(kPlateStack);
  EXPECT_EQ(slot(1), "p");
  // The lower 60 % of the salmon bin is the plate stack's: a second plate, no salmon.
  tap(kPlateStack);
  EXPECT_EQ(slot(2), "p");
  EXPECT_FALSE(shows("raw1"));
  tap(kSalmonBin);
  EXPECT_TRUE(shows("raw1"));
  advance(4950);
  EXPECT_TRUE(shows("raw1"));
  advance(100);
  EXPECT_TRUE(shows("cooked1"));
  advance(5000);
  EXPECT_TRUE(shows("spoilt1"));
  EXPECT_FALSE(shows("cooked1"));

  // A burnt salmon on a plate changes nothing and goes back to its pan.
  drag(kPan[0], kSlot[0]);
  EXPECT_EQ(slot(1), "p");
  EXPECT_TRUE(shows("spoilt1"));
  // Every pan taken, the burnt one included: the bin starts no fifth salmon.
  for (int i = 0; i < 4; ++i) tap(kSalmonBin);
  for (int n = 2; n <= 4; ++n) EXPECT_TRUE(shows("raw" + std::to_string(n))) << n;
  EXPECT_TRUE(shows("spoilt1"));
  EXPECT_FALSE(shows("raw1"));
  drag(kPan[0], kTrash);
  EXPECT_FALSE(shows("spoilt1"));
  EXPECT_EQ(count("CANCEL TIMER"), 1);
  tap(kSalmonBin);
  EXPECT_TRUE(shows("raw1"));
}

TEST_F(SeafoodKitchen, AHeldSalmonWaitsAndGoesBackIntoTheDevicesLayer) {
  open(0, quiet());
  tap(kSalmonBin);
  advance(5000 + 1000);
  ASSERT_TRUE(shows("cooked1"));
  pv::DisplayObject& salmon = obj("cooked1");
  press(kPan[0]);
  EXPECT_EQ(count("PAUSE TIMER"), 1);
  // Held: above every layer, the cover's included.
  EXPECT_EQ(salmon.parent(), layersRoot());
  EXPECT_EQ(layersRoot()->indexOf(&salmon), layersRoot()->numChildren() - 1);
  advance(8000);
  EXPECT_TRUE(shows("cooked1"));
  move({300, 120});
  lift({300, 120});
  // Released: back in its pan, in the devices layer, under the cover.
  EXPECT_EQ(salmon.parent(), devicesLayer());
  EXPECT_EQ(count("RESUME TIMER"), 1);
  // It burns after the 4 s it had left when it was taken.
  advance(3950);
  EXPECT_TRUE(shows("cooked1"));
  advance(100);
  EXPECT_TRUE(shows("spoilt1"));
}

TEST_F(SeafoodKitchen, ASalmonCountsOnlyOnAPlate) {
  open(7, oneCustomer({1}));
  tap(kSalmonBin);
  advance(5000);
  // No plate on slot 1: the salmon goes back to its pan and marks nothing.
  drag(kPan[0], kSlot[0]);
  EXPECT_TRUE(shows("cooked1"));
  EXPECT_EQ(slot(1), "");
  tap(kPlateStack);
  drag(kRice, kRiceAim[0]);
  drag(kSalad, kSlot[0]);
  EXPECT_EQ(slot(1), "p");
  drag(kPan[0], kSlot[0]);
  EXPECT_EQ(slot(1), "f");
  EXPECT_FALSE(shows("cooked1"));
  // Rice and salad in either order give the same dish; a second helping changes nothing.
  drag(kRice, kRiceAim[0]);
  EXPECT_EQ(slot(1), "fr");
  drag(kRice, kRiceAim[0]);
  EXPECT_EQ(slot(1), "fr");
  drag(kSalad, kSlot[0]);
  EXPECT_EQ(slot(1), "fe");
  // A cooked salmon on a finished dish is used up and the dish stays.
  tap(kSalmonBin);
  advance(5000);
  drag(kPan[0], kSlot[0]);
  EXPECT_FALSE(shows("cooked1"));
  EXPECT_EQ(slot(1), "fe");
  // An empty plate is refused by every customer; the trash frees its slot.
  tap(kPlateStack);
  EXPECT_EQ(slot(2), "p");
  advance(3000);
  for (const Point& z : kZone) drag(kSlot[1], z);
  EXPECT_EQ(slot(2), "p");
  drag(kSlot[1], kTrash);
  EXPECT_EQ(slot(2), "");
  tap(kPlateStack);
  EXPECT_EQ(slot(2), "p");
}

// A dish is dropped where the last move left it, not where the finger is lifted (a touch screen
// may report the lift elsewhere); once nothing is held the bin's lid is closed, wherever it ends.
TEST_F(SeafoodKitchen, ADishDropsWhereTheLastMoveLeftItAndTheLidClosesAfterIt) {
  open(0, quiet());
  const Point away{130, 250};
  struct Case {
    const char* name;
    std::vector<Point> moves;
    Point lift;
    bool cancelled, thrownAway;
  };
  const Case cases[] = {
      {"moved over the bin, lifted away from it", {kTrash}, away, false, true},
      {"moved over the bin, cancelled away from it", {kTrash}, away, true, true},
      {"moved over the bin and away, lifted over it", {kTrash, away}, kTrash, false, false},
      {"pressed and lifted over the bin without a move", {}, kTrash, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (slot(1).empty()) tap(kPlateStack);
    ASSERT_EQ(slot(1), "p");
    press(kSlot[0]);
    for (const Point& m : c.moves) move(m);
    const bool overBin = !c.moves.empty() && c.moves.back().x == kTrash.x && c.moves.back().y == kTrash.y;
    EXPECT_EQ(shows("trash_bin_close"), !overBin);
    if (c.cancelled)
      cancel(c.lift);
    else
      lift(c.lift);
    EXPECT_EQ(slot(1), c.thrownAway ? "" : "p");
    EXPECT_TRUE(shows("trash_bin_close"));
  }
}

// The rice paddle drops at its lower right corner, 20 right of and below the finger, into slot 1's
// plate widened by 20 left and right, 10 up and 20 down; the salad into the plate itself.
TEST_F(SeafoodKitchen, RiceAndSaladDropWindowEdges) {
  open(7, quiet());
  // Slot 1's plate spans x 154 to 208, y 204 to 236.
  struct Case {
    const char* edge;
    Point corner;
    bool lands;
  };
  const Case kRiceCases[] = {
      {"left in", {134.5f, 230}, true},    {"left out", {133.5f, 230}, false}, {"right in", {227.5f, 240}, true},
      {"right out", {228.5f, 240}, false}, {"up in", {181, 194.5f}, true},     {"up out", {181, 193.5f}, false},
      {"down in", {181, 255.5f}, true},    {"down out", {181, 256.5f}, false},
  };
  for (const Case& c : kRiceCases) {
    SCOPED_TRACE(c.edge);
    salmonOnSlot1();
    ASSERT_EQ(slot(1), "f");
    drag(kRice, {c.corner.x - 20, c.corner.y - 20});
    EXPECT_EQ(slot(1), c.lands ? "fr" : "f");
    EXPECT_FALSE(shows("cursor_rice"));
    drag(kSlot[0], kTrash);
  }
  const Case kSaladCases[] = {{"left in", {154.5f, 220}, true}, {"left out", {153.5f, 220}, false}};
  for (const Case& c : kSaladCases) {
    SCOPED_TRACE(std::string("salad ") + c.edge);
    salmonOnSlot1();
    drag(kSalad, c.corner);
    EXPECT_EQ(slot(1), c.lands ? "fs" : "f");
    drag(kSlot[0], kTrash);
  }
  // Only the middle 60 % of the paddle's height takes a press (it spans y 256 to 328).
  press({165, 268});
  EXPECT_FALSE(shows("cursor_rice"));
  lift({165, 268});
  press({165, 272});
  EXPECT_TRUE(shows("cursor_rice"));
  lift({165, 272});
}

TEST_F(SeafoodKitchen, ClosedRiceAndSaladAddNothing) {
  open(2, quiet());
  EXPECT_FALSE(shows("seafood_ricebin") || shows("seafood_saladtray"));
  salmonOnSlot1();
  drag(kRice, kRiceAim[0]);
  drag(kSalad, kSlot[0]);
  EXPECT_EQ(slot(1), "f");
  EXPECT_FALSE(shows("cursor_rice"));
  EXPECT_FALSE(shows("cursor_salad"));
}

TEST_F(SeafoodKitchen, TeapotFillsTheFirstEmptyCupUnderItsSpout) {
  open(0, oneCustomer({6}));
  pv::DisplayObject& pot = obj("teapot");
  pv::Group* plates = pot.parent();
  press(kTeapot);
  EXPECT_FLOAT_EQ(pot.rotation, -30);
  EXPECT_EQ(pot.parent(), layersRoot());
  // The spout lies 30 left of and 13.2 below the pot's centre: here over both cups.
  const Point overBoth{35 + 30, 215 - 13.2f};
  move(overBoth);
  lift(overBoth);
  EXPECT_FLOAT_EQ(pot.rotation, 0);
  EXPECT_EQ(pot.parent(), plates);
  EXPECT_EQ(plates->indexOf(&pot), 0);
  EXPECT_TRUE(shows("teacup_full1"));
  EXPECT_FALSE(shows("teacup_empty1"));
  EXPECT_FALSE(shows("teacup_full2"));
  drag(kTeapot, overBoth);
  EXPECT_TRUE(shows("teacup_full2"));
  // Both full: a pour changes nothing; the pot itself never goes anywhere.
  drag(kTeapot, kPour[0]);
  EXPECT_TRUE(shows("teacup_full1") && shows("teacup_full2"));
  EXPECT_TRUE(shows("teapot"));

  // Refused before the customer stands at the counter, served once there; the empty cup shows at
  // once and can be filled again.
  for (const Point& z : kZone) drag(kCup[0], z);
  EXPECT_TRUE(shows("teacup_full1"));
  advance(6000);
  for (const Point& z : kZone) drag(kCup[0], z);
  EXPECT_EQ(count("ISORDERCORRECT"), 1);
  EXPECT_FALSE(shows("teacup_full1"));
  EXPECT_TRUE(shows("teacup_empty1"));
  drag(kTeapot, kPour[0]);
  EXPECT_TRUE(shows("teacup_full1"));
}

TEST_F(SeafoodKitchen, SoupPotMakesTwoBowlsAtATime) {
  open(13, oneCustomer({5}));
  EXPECT_FALSE(shows("soup_bin_off"));
  tap(kSoupPot);
  EXPECT_FALSE(shows("soup_bin_on"));
  TearDown();
  SetUp();
  open(14, oneCustomer({5, 5}));
  ASSERT_TRUE(shows("soup_bin_off"));
  // A finger sliding onto the idle pot starts a batch; the working pot takes no touch.
  press({200, 150});
  move(kSoupPot);
  lift(kSoupPot);
  EXPECT_TRUE(shows("soup_bin_on"));
  EXPECT_FALSE(shows("soup_bin_off"));
  advance(4950);
  EXPECT_FALSE(shows("soup1"));
  advance(100);
  EXPECT_TRUE(shows("soup1") && shows("soup2"));
  EXPECT_TRUE(shows("soup_bin_off"));
  advance(3000);
  drag(kBowl1, kZone[0]);
  drag(kBowl1, kZone[1]);
  drag(kBowl1, kZone[2]);
  EXPECT_EQ(count("ISORDERCORRECT"), 1);
  EXPECT_FALSE(shows("soup1"));
  // One bowl left: the next batch shows two, not three.
  tap(kSoupPot);
  advance(5050);
  EXPECT_TRUE(shows("soup1") && shows("soup2"));
  drag(kBowl2, kTrash);
  EXPECT_FALSE(shows("soup2"));
}

// On a screen 40 units taller than the content area the counter, the customer line, the zones and
// the cash payments all stand 20 lower, with the kitchen's places measured from the bottom edge.
TEST_F(SeafoodKitchen, ATallerScreenKeepsEverythingOnTheCounter) {
  pv::rt().stage.metrics = pv::ScreenMetrics::letterbox(960, 720);
  open(0, oneCustomer({1}));
  const float dy = 20;
  for (const char* name : {"balloon1", "zone2", "customer5"}) EXPECT_FLOAT_EQ(obj(name).y, 90 + dy) << name;
  EXPECT_FLOAT_EQ(obj("cash3").y, 162 + dy);
  EXPECT_FLOAT_EQ(obj("salmon_bin").y, 280 + dy);
  auto down = [dy](Point p) { return Point{p.x, p.y + dy}; };
  tap(down(kPlateStack));
  tap(down(kSalmonBin));
  advance(6000);
  drag(down(kPan[0]), down(kSlot[0]));
  EXPECT_EQ(slot(1), "f");
  for (const Point& z : kZone) drag(down(kSlot[0]), down(z));
  EXPECT_EQ(count("ISORDERCORRECT"), 1);
}

}  // namespace
}  // namespace shifttest
