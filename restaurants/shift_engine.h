#pragma once
// The restaurant shift engine: everything every restaurant's shift shares. A restaurant scene gives
// it the restaurant's data and its kitchen module; the engine builds the frame (layers, HUD,
// customers, balloons, patience bars, cash payments), runs arrivals, orders, serving, cash, stars
// and the end of the shift, and stops it.
//
// Lifetime: the engine owns one root group inside the scene's view and one owner id for the shift.
// Every timer and transition of the shift (named shift timers, the spawn loop, walks, bar fills,
// device timers) is registered under that owner, so clearVariables and the engine's destruction
// silence them without touching anyone else's. Callbacks of the shift may use the engine by pointer
// because the engine cancels them all before it goes.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/touch.h"
#include "platform/transition.h"
#include "restaurants/shift_booking.h"
#include "restaurants/shift_data.h"
#include "restaurants/shift_hud.h"

namespace game {

class ShiftEngine;

// A restaurant's kitchen: its devices, plates and drop targets, and its share of the reset and of
// stopping the shift. The engine calls these in the order the shift frame fixes.
class Kitchen {
 public:
  virtual ~Kitchen() = default;
  // Makes the scenery (with ShiftEngine::buildScenery) and every device; first builder of
  // startGame.
  virtual void buildKitchen(ShiftEngine& shift) = 0;
  // The kitchen's reset in initializeVariables: plates free, flags cleared, cook slots hidden.
  virtual void resetKitchen() = 0;
  // Opens the devices whose thresholds maxLevelReached has reached (before the price rule).
  virtual void applyUnlocks(int maxLevelReached) = 0;
  // Device timings and pictures from the upgrades (after the price rule).
  virtual void applyDeviceSettings() = 0;
  // The kitchen's own part of clearVariables (runs first there).
  virtual void clearKitchen() = 0;
};

// Stars of a shift from its earnings and the cash target, in whole numbers so exact ties earn the
// star: one from half the target, two from 70 %, three from 30/31 of it.
int starsForEarnings(int earnings, int cashTarget);

// One shift of one restaurant, from startGame to the end-of-shift overlay or the back button.
class ShiftEngine {
 public:
  // The scene's view receives the engine's root group. The data must outlive the engine.
  ShiftEngine(pv::Scene& scene, const RestaurantData& data, std::unique_ptr<Kitchen> kitchen);
  ~ShiftEngine();
  ShiftEngine(const ShiftEngine&) = delete;
  ShiftEngine& operator=(const ShiftEngine&) = delete;

  // Builds the restaurant and starts one shift of cur_level. Call once per engine.
  void startGame();
  void showCover();
  void hideCover();
  // Stops the shift; a second call does nothing.
  void clearVariables();
  // The serving check: true when the customer at pos (1-3) takes the dish. Always false once the
  // shift's end has begun or the shift was stopped.
  bool CHECKORDER(int pos, int dish);
  // A released servable item at content point (x, y): offered to serving zones 1, 2, 3 in turn,
  // strictly inside; true when a customer took it.
  bool offerToCustomers(float x, float y, int dish);
  // Experience for a completed order (10), or 0 to redraw the bar.
  void addXP(int amount = 10);
  // Ends the shift once.
  void checkEndLevel();

  // Named shift timers (cancelled by clearVariables). Arming a key that is armed replaces it.
  void armShiftTimer(const std::string& key, std::int64_t ms, std::function<void()> fn);
  // No-ops on keys without a pending timer.
  void pauseShiftTimer(const std::string& key);
  void resumeShiftTimer(const std::string& key);
  void cancelShiftTimer(const std::string& key);
  bool hasShiftTimer(const std::string& key) const;
  // A one-shot timer of the shift outside the named table (device timers); silenced by
  // clearVariables like the others.
  std::uint64_t deviceTimer(std::int64_t ms, std::function<void()> fn);
  pv::OwnerId shiftOwner() const { return shiftOwner_; }

  // Background, side masks and cover; kitchens call it first in buildKitchen.
  void buildScenery(const std::string& backgroundFile);
  // The shift's own "scene view": everything of the shift lies in it.
  pv::Group& view() { return *root_; }
  const pv::Ref<pv::Group>& viewRef() const { return root_; }

  // The layers, back to front. The cash payments have one of their own in front of the kitchen:
  // money left on the counter is always seen whole and a tap on it always takes it, whatever
  // device or dish stands behind it.
  struct Layers {
    pv::Ref<pv::Group> customers, orders, hud, counter, plates, devices, cash, cover;
  };
  Layers layers;

  // Content size and the visible screen's top-left corner in content coordinates.
  static constexpr float W = 480, H = 320;
  float ox = 0, oy = 0, visibleW = 480, visibleH = 320;
  // The background's left and right edges, where the side masks begin (set by buildScenery): the
  // scenery in front of the background reaches them on every screen shape.
  float sceneryLeft = 0, sceneryRight = W;

  // The restaurant's tables and this shift's counters.
  const RestaurantData& data() const { return data_; }
  const ShiftCounters& counters() const { return counters_; }
  // Recipe price of a dish number this shift (0 when out of range).
  int price(int dish) const;
  // True once checkEndLevel has begun the end of the shift.
  bool dayEnded() const { return dayEnded_; }
  // True once clearVariables has stopped the shift.
  bool stopped() const { return cleared_; }
  // Customers still to be placed.
  int maxCustToday() const { return maxCustToday_; }

 private:
  struct OrderIcon {
    pv::Ref<pv::Image> image;
    int ndx = 0;
    std::string name;
  };
  struct Position {
    int cust = 0, startpos = 0, patiencecount = 0;
    float x = 0;
    std::vector<OrderIcon> icons;
  };
  struct Customer {
    pv::Ref<pv::Group> node;
    std::map<std::string, pv::Ref<pv::Sprite>> sprites;
    std::string gender;
    int ndx = 0;
    bool walkingIn = false;
    void play(const std::string& sequence);
  };
  struct CashPayment {
    pv::Ref<pv::Image> image;
    int ndx = 0, amount = 0, bonus = 0;
  };

  void orderGroups();
  void initializeVariables();
  void buildHud();
  void buildCustomers();
  void buildBalloons();
  void buildPatienceBars();
  void buildCashPayments();

  void startDay();
  void checkAvailableSpace();
  void getNextCustomer();
  void placeCustomer(int pos);
  void customerWalkIn(int pos, bool fromRight);
  void doOrderRoutine(int pos, int row);
  void patienceTick(const pv::SpriteEvent& e, int pos);
  void customerWalkOut(int pos, bool happy);
  void orderReaction(int pos);
  void bookPendingOrders();

  void cashPaymentEvent(pv::TouchEvent& e, int pos);
  void checkCash(int pos, bool immediate);
  void makePositionAvailable(int pos);
  void finishGoalsFill();
  void countStars();
  void showEndLevelOverlay();
  bool backButtonEvent(pv::TouchEvent& e);
  void goToMap();
  int tipBase() const;
  float lineY(float y) const;

  pv::Scene& scene_;
  const RestaurantData& data_;
  std::unique_ptr<Kitchen> kitchen_;
  pv::OwnerId shiftOwner_;
  pv::Ref<pv::Group> root_;
  std::shared_ptr<bool> alive_;

  // Shift state.
  ShiftCounters counters_;
  std::map<std::string, int> prices_;
  std::map<std::string, std::uint64_t> shiftTimers_;
  std::map<std::string, pv::TransitionId> shiftTransitions_;
  std::uint64_t spawnTimer_ = 0;
  int cashTarget_ = 0;
  int maxExp_ = 100;
  bool dayEnded_ = false;
  bool cleared_ = false;
  bool started_ = false;
  std::vector<int> posList_;
  std::vector<int> pool_;
  std::array<Position, 3> positions_;
  std::array<bool, 3> reactPending_{};
  int orderCursor_ = 1;
  int spawnIndex_ = 1;
  int maxCustToday_ = 0;
  int customersRemaining_ = 0;
  EndOfShiftRecord record_;

  // Objects.
  pv::Ref<pv::RectShape> cover_;
  std::vector<Customer> customers_;
  std::array<pv::Ref<pv::Image>, 3> balloons_;
  std::array<pv::Ref<pv::RectShape>, 3> zones_;
  std::array<pv::Ref<pv::Sprite>, 3> patienceBars_;
  std::array<CashPayment, 3> payments_;
  ShiftHud hud_;
  float goalsNewWidth_ = 0, xpNewWidth_ = 0;
  int collectingPos_ = 0;  // position whose goals fill runs (0: none)
};

}  // namespace game
