/*
 * Runs one restaurant shift, from building the scene to booking the result and opening the end
 * overlay. startGame builds the objects, resets the state and arms the first timers; after that,
 * timers, finished walks, sprite events and touches drive the shift. A counter position leaves
 * posList_ when a customer is placed there and returns after an unhappy walk-out or once the
 * payment is collected. Two flags gate the handlers: checkEndLevel sets dayEnded_ before it books
 * the shift, and clearVariables sets cleared_ when it stops everything. Timers and tweens of the
 * shift share one owner id so they can be cancelled together, while the step that opens the
 * overlay is kept outside it.
 */
#include "restaurants/shift_engine.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/images.h"
#include "core/profile.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace game {

namespace {

// Character art is numbered 1 to this value; it is also the size of the pool customers are drawn
// from.
constexpr int kNumChars = 20;
constexpr std::int64_t kPatienceMs = 20000;
constexpr std::int64_t kSequenceMs = 1000;
// Walk times follow from the distance, so all customers move at one pace: 400 px takes 1600 ms.
constexpr float kWalkSpeed = 0.25f;  // px per ms
constexpr std::int64_t kReactMs = 1000;
constexpr std::int64_t kAutoCashMs = 5000;
constexpr std::int64_t kBarFillMs = 50;
constexpr std::int64_t kEndOverlayDelayMs = 100;
constexpr std::int64_t kRowMs = 12000;

// Console line of a label and a value, tab-separated as the game's diagnostics are.
void printValue(const std::string& label, long long value) { pv::print(label + "\t" + std::to_string(value)); }

// One animation of a character. Each has its own image file, and the frame count must match that
// sheet, whose cells are cut at 128 by 160.
struct CustomerSheet {
  const char* sequence;
  const char* suffix;
  int frames;
};
const CustomerSheet kCustomerSheets[] = {
    {"walkin", "_walkIn.png", 10},
    {"idle", "_idle.png", 8},
    {"impatient", "_impatient.png", 8},
    {"reacthappy", "_react_happy.png", 6},
    {"reactsad", "_react_sad.png", 10},
    {"talk", "_talk.png", 10},
    {"walkouthappy", "_walkOut_happy.png", 10},
    {"walkoutsad", "_walkOut_sad.png", 10},
};

}  // namespace

// Whole-number thresholds of 30/31, 7/10 and 1/2 of the target. For a target of 310, 300 earns
// three stars, 217 two and 155 one. The products are formed in 64 bits so that large earnings do
// not overflow. Without a positive target, anything earned gives three stars.
int starsForEarnings(int earnings, int cashTarget) {
  const long long e = earnings, t = cashTarget;
  if (t <= 0) return earnings > 0 ? 3 : 0;
  if (31 * e >= 30 * t) return 3;
  if (10 * e >= 7 * t) return 2;
  if (2 * e >= t) return 1;
  return 0;
}

// A customer is a stack of sprites of which one shows at a time. An unknown name hides them all.
// The sequences run once, so the sprite is set back to frame 1 before it plays again.
void ShiftEngine::Customer::play(const std::string& sequence) {
  for (auto& [name, sprite] : sprites) sprite->isVisible = name == sequence;
  auto it = sprites.find(sequence);
  if (it == sprites.end()) return;
  it->second->setFrame(1);
  it->second->play();
}

// The layers are created without a parent here; orderGroups puts them into root_ later, after they
// are filled. The screen metrics are copied once, so the layout works with the values of this
// moment.
ShiftEngine::ShiftEngine(pv::Scene& scene, const RestaurantData& data, std::unique_ptr<Kitchen> kitchen)
    : scene_(scene),
      data_(data),
      kitchen_(std::move(kitchen)),
      shiftOwner_(pv::newOwnerId()),
      root_(pv::newGroup()),
      alive_(std::make_shared<bool>(true)) {
  scene_.view().insert(root_);
  layers.customers = pv::newGroup();
  layers.orders = pv::newGroup();
  layers.hud = pv::newGroup();
  layers.counter = pv::newGroup();
  layers.plates = pv::newGroup();
  layers.devices = pv::newGroup();
  layers.cash = pv::newGroup();
  layers.cover = pv::newGroup();
  const pv::ScreenMetrics& m = pv::rt().stage.metrics;
  ox = m.screenOriginX;
  oy = m.screenOriginY;
  visibleW = m.visibleWidth;
  visibleH = m.visibleHeight;
}

ShiftEngine::~ShiftEngine() {
  *alive_ = false;
  // Timers and tweens capture this, so they have to be cancelled before the members they use are
  // destroyed. The kitchen goes next, while root_ and the layers still exist.
  pv::rt().timers.cancelOwner(shiftOwner_);
  pv::rt().transitions.cancelOwner(shiftOwner_);
  kitchen_.reset();
  root_->removeSelf();
}

// Goes from dish number to menu name to price; a number outside the menu, or a name without a
// price, pays 0.
int ShiftEngine::price(int dish) const {
  auto it = prices_.find(data_.dishName(dish));
  return it == prices_.end() ? 0 : it->second;
}

// For a Bottom layout the offset is added to the visible bottom edge: with that edge at 480, -100
// becomes 380. Other layouts pass y through unchanged.
float ShiftEngine::lineY(float y) const { return data_.layout.base == LineBase::Bottom ? (H - oy) + y : y; }

// The bonus is this base minus the patience frame, so the usual 6 pays 5 on frame 1 and 0 on frame
// 6. Table levels 2 and 3 raise it by one and two.
int ShiftEngine::tipBase() const {
  int tables = upgradeLevel(data_.upgradeKey, "tables");
  if (tables == 2) return 7;
  if (tables == 3) return 8;
  return 6;
}

// ---------------------------------------------------------------- frame

void ShiftEngine::startGame() {
  // A second call would build the scene objects again and restart the timers over a running shift.
  if (started_) return;
  started_ = true;
  cur_resto = data_.key;
  maxExp_ = expNeededForLevel(player.level);
  prices_ = recipePrices(data_);
  cashTarget_ = data_.level(cur_level).cashTarget;
  counters_ = ShiftCounters{};
  pv::print("start game");
  kitchen_->buildKitchen(*this);
  buildHud();
  buildCustomers();
  buildBalloons();
  buildPatienceBars();
  buildCashPayments();
  // Has to follow the builds: it fills the pool from customers_, resets the kitchen built above
  // and sets the width of the HUD bars.
  initializeVariables();

  // The first customer is placed directly by startDay; the spawn loop started after it brings the
  // rest.
  armShiftTimer("tmrStart", data_.startDelayMs, [this] {
    customersRemaining_ = data_.level(cur_level).customers();
    startDay();
    checkAvailableSpace();
  });
  // The deadline grows with the level: 10 customers make 11 rows, so 132000 ms plus the start
  // delay.
  const std::int64_t timEnd = static_cast<std::int64_t>(data_.level(cur_level).rows()) * kRowMs + data_.startDelayMs;
  printValue("TIMEND", timEnd);
  armShiftTimer("tmrEnd", timEnd, [this] {
    pv::print("GAME OVER");
    // With nobody left to walk out, the last walk-out takes care of the end, so the deadline has
    // nothing to do.
    if (customersRemaining_ > 0) checkEndLevel();
  });
}

void ShiftEngine::buildScenery(const std::string& backgroundFile) {
  auto bg = newImageNoDimensions(backgroundFile);
  bg->x = 0.5f * W;
  bg->y = 0.5f * H;
  root_->insert(bg);
  // The edges are taken from the image's real width, as it may be narrower or wider than the
  // content area. Each mask is 150 wide and centred 75 beyond an edge, so its inner side touches
  // the picture. The scenery bounds never shrink below 0 to W.
  const float bgLeft = bg->x - 0.5f * bg->width, bgRight = bg->x + 0.5f * bg->width;
  sceneryLeft = std::min(bgLeft, 0.f);
  sceneryRight = std::max(bgRight, W);
  for (int side = 0; side < 2; ++side) {
    auto mask = pv::newRect(0, 0, 150, visibleH, layers.cover.get());
    mask->setFillColor(0, 0, 0, 1);
    mask->anchorY = 0;
    mask->x = side == 0 ? bgLeft - 75 : bgRight + 75;
    mask->y = 0;
  }
  // Sits in the cover layer, which is inserted last, so it dims everything below it when shown.
  cover_ = pv::newRect(0.5f * W, 0.5f * H, visibleW, visibleH, layers.cover.get());
  cover_->setFillColor(0, 0, 0, 0.4f);
  cover_->isVisible = false;
}

void ShiftEngine::showCover() {
  if (cover_) cover_->isVisible = true;
}

void ShiftEngine::hideCover() {
  if (cover_) cover_->isVisible = false;
}

// Insertion order is drawing order: customers stand behind the counter, plates and devices lie
// over it, and cash and cover come last. Background and zones were put into root_ earlier and stay
// beneath.
void ShiftEngine::orderGroups() {
  for (auto* layer : {&layers.customers, &layers.orders, &layers.hud, &layers.counter, &layers.plates, &layers.devices,
                      &layers.cash, &layers.cover})
    root_->insert(*layer);
}

void ShiftEngine::initializeVariables() {
  pv::print("initialize variables");
  // All three positions start free. From here on a position must be in this list at most once, or
  // two customers could be sent to the same spot.
  posList_ = {1, 2, 3};
  if (pool_.empty())
    for (int i = 1; i <= static_cast<int>(customers_.size()); ++i) pool_.push_back(i);
  kitchen_->resetKitchen();
  for (auto& p : positions_) p = Position{};
  reactPending_ = {};
  for (auto& c : payments_) c.amount = c.bonus = 0;
  // Raised before use, so the first customer to arrive reads row 2, which is the first order.
  orderCursor_ = 1;
  // startDay raises this to 2 for the customer it places, so the first wait uses the second spawn
  // delay.
  spawnIndex_ = 1;
  maxCustToday_ = data_.level(cur_level).customers();
  printValue("maxCustToday = ", maxCustToday_);
  cashTarget_ = data_.level(cur_level).cashTarget;
  goalsNewWidth_ = 0;
  if (hud_.goalsFill) hud_.goalsFill->width = 0;
  dayEnded_ = false;
  orderGroups();
  // Adding nothing still recomputes the experience bar, which brings it to the stored value at the
  // start.
  addXP(0);
  kitchen_->applyUnlocks(maxLevelReached(data_.index));
  pv::print("UPGRADES");
  // Read again so that the price table matches the upgrade levels in force after the reset.
  prices_ = recipePrices(data_);
  kitchen_->applyDeviceSettings();
}

void ShiftEngine::clearVariables() {
  // Reached from the back button and from the end overlay step, so it must tolerate a second call.
  // Once cleared_ is set, armShiftTimer and deviceTimer refuse new work, and nothing can restart
  // during the teardown.
  if (cleared_) return;
  cleared_ = true;
  pv::print("clearVariables");
  kitchen_->clearKitchen();
  // Everything timed in the shift runs under its own owner; nobody else's timers or slides stop.
  pv::rt().timers.cancelOwner(shiftOwner_);
  pv::rt().transitions.cancelOwner(shiftOwner_);
  // The handles are dropped after their timers were cancelled, so no stale id can be paused,
  // resumed or cancelled later.
  shiftTimers_.clear();
  shiftTransitions_.clear();
  spawnTimer_ = 0;
  for (auto& c : customers_) c.node->removeSelf();
  // Positions may still hold customer numbers after this, which is why handlers test cleared_ or
  // check the number against the list size.
  customers_.clear();
  for (auto& b : balloons_)
    if (b) b->removeSelf();
  if (hud_.customerCounter) hud_.customerCounter->setText("");
  for (auto& bar : patienceBars_)
    if (bar) bar->clearSpriteListeners();
}

// ---------------------------------------------------------------- shift timers

void ShiftEngine::armShiftTimer(const std::string& key, std::int64_t ms, std::function<void()> fn) {
  if (cleared_) return;
  // A key holds one timer at most; arming it again replaces the earlier one instead of running
  // both.
  cancelShiftTimer(key);
  shiftTimers_[key] = pv::rt().timers.performWithDelay(
      ms,
      [this, key, fn = std::move(fn)] {
        // The entry is removed before the callback runs, so the callback can arm the same key
        // again. The spawn loop relies on this, and erasing afterwards would lose the new timer.
        shiftTimers_.erase(key);
        fn();
      },
      1, shiftOwner_);
}

void ShiftEngine::pauseShiftTimer(const std::string& key) {
  pv::print("PAUSE TIMER");
  auto it = shiftTimers_.find(key);
  if (it != shiftTimers_.end()) pv::rt().timers.pause(it->second);
}

// An unknown or already fired key is ignored, so callers need not check first.
void ShiftEngine::resumeShiftTimer(const std::string& key) {
  auto it = shiftTimers_.find(key);
  if (it != shiftTimers_.end()) pv::rt().timers.resume(it->second);
}

void ShiftEngine::cancelShiftTimer(const std::string& key) {
  auto it = shiftTimers_.find(key);
  if (it == shiftTimers_.end()) return;
  pv::rt().timers.cancel(it->second);
  shiftTimers_.erase(it);
}

bool ShiftEngine::hasShiftTimer(const std::string& key) const { return shiftTimers_.count(key) > 0; }

// A one-shot timer without a key: the caller keeps the returned id, and 0 means the shift is
// already stopped and nothing was armed. It still belongs to the shift's owner and is cancelled
// with it.
std::uint64_t ShiftEngine::deviceTimer(std::int64_t ms, std::function<void()> fn) {
  if (cleared_) return 0;
  return pv::rt().timers.performWithDelay(ms, std::move(fn), 1, shiftOwner_);
}

// ---------------------------------------------------------------- builds

void ShiftEngine::buildHud() {
  hud_ = buildShiftHud(*layers.hud, oy, [this](pv::TouchEvent& e) { return backButtonEvent(e); });
}

void ShiftEngine::buildCustomers() {
  customers_.clear();
  for (int i = 1; i <= kNumChars; ++i) {
    // The number is the position in customers_ plus 1, and the lookups by customer number depend
    // on that. Characters 1 to 6 count as female, the others as male.
    Customer c;
    c.ndx = i;
    c.gender = i <= 6 ? "F" : "M";
    c.node = pv::newGroup(layers.customers.get());
    // Waits beyond the right edge until customerWalkIn sets the real starting side.
    c.node->x = W + 128;
    c.node->y = lineY(data_.layout.customerY);
    c.node->name = "customer" + std::to_string(i);
    for (const CustomerSheet& s : kCustomerSheets) {
      auto sheet = pv::newImageSheet("art/spr_char" + std::to_string(i) + s.suffix, 128, 160, s.frames);
      pv::SequenceData seq;
      seq.name = s.sequence;
      seq.start = 1;
      seq.count = s.frames;
      seq.time = static_cast<int>(kSequenceMs);
      seq.loopCount = 1;
      auto sprite = pv::newSprite(sheet, {seq}, c.node.get());
      sprite->isVisible = std::string(s.sequence) == "walkin";
      c.sprites[s.sequence] = sprite;
    }
    customers_.push_back(std::move(c));
  }
}

void ShiftEngine::buildBalloons() {
  const float bx[3] = {0.25f * W - 60, 0.5f * W + 20, 0.75f * W + 100};
  const float zx[3] = {0.25f * W - 45, 0.5f * W, 0.75f * W + 50};
  for (size_t i = 0; i < 3; ++i) {
    auto b = newImageNoDimensions("art/balloon.png");
    b->x = bx[i];
    b->y = lineY(data_.layout.balloonY);
    b->isVisible = false;
    b->name = "balloon" + std::to_string(i + 1);
    // Swallows touches on the balloon so they do not reach what lies behind it.
    b->addTouchListener([](pv::TouchEvent&) { return true; });
    layers.orders->insert(b);
    balloons_[i] = b;
    // Zones hang in root_ at full scale while balloons live in the scaled orders layer, so their x
    // values differ for the same customer. The hidden rectangle is still used through its bounds.
    auto zone = pv::newRect(zx[i], lineY(data_.layout.zoneY), 140, 140);
    zone->isVisible = false;
    zone->name = "zone" + std::to_string(i + 1);
    // Zones sit in the view under the layers; they are drop targets, not touch targets.
    root_->insert(zone);
    zones_[i] = zone;
  }
  // Applies to balloons, icons and patience bars alike: with the layer at the origin, x 200 in it
  // is drawn at 160.
  layers.orders->xScale = layers.orders->yScale = 0.8f;
}

// Needs buildBalloons to have run, since each bar takes its x from its balloon. The bar is the
// patience clock itself: its frame events reach patienceTick, and the end of its only loop sends
// the customer away.
void ShiftEngine::buildPatienceBars() {
  auto sheet = pv::newImageSheet("art/spr_patience_bar.png", 10, 80, 6);
  for (size_t i = 0; i < 3; ++i) {
    pv::SequenceData seq;
    seq.name = "animate";
    seq.start = 1;
    seq.count = 6;
    seq.time = static_cast<int>(kPatienceMs);
    seq.loopCount = 1;
    auto bar = pv::newSprite(sheet, {seq}, layers.orders.get());
    bar->x = balloons_[i]->x + 30;
    bar->y = lineY(data_.layout.balloonY);
    bar->isVisible = false;
    const int pos = static_cast<int>(i) + 1;
    bar->addSpriteListener([this, pos](const pv::SpriteEvent& e) { patienceTick(e, pos); });
    patienceBars_[i] = bar;
  }
}

// The image's visibility is the mark of a payment ready to collect. Amounts build up behind the
// hidden image while dishes are served.
void ShiftEngine::buildCashPayments() {
  for (size_t i = 0; i < 3; ++i) {
    CashPayment& c = payments_[i];
    c.image = newImageNoDimensions("art/CashPayment.png");
    c.image->x = data_.layout.cashX[i];
    c.image->y = lineY(data_.layout.cashY[i]);
    c.image->isVisible = false;
    c.image->name = "cash" + std::to_string(i + 1);
    c.ndx = static_cast<int>(i) + 1;
    c.amount = 0;
    const int pos = c.ndx;
    c.image->addTouchListener([this, pos](pv::TouchEvent& e) {
      cashPaymentEvent(e, pos);
      return true;
    });
    layers.cash->insert(c.image);
  }
}

// ---------------------------------------------------------------- arrivals

void ShiftEngine::startDay() {
  pv::print("startDay");
  if (posList_.empty() || dayEnded_) return;
  // The draw counts from 1, so 1 is subtracted to get an index; the other random picks here do the
  // same.
  const size_t k = static_cast<size_t>(pv::rt().random.upTo(static_cast<int>(posList_.size())) - 1);
  const int pos = posList_[k];
  posList_.erase(posList_.begin() + static_cast<long>(k));
  ++spawnIndex_;
  placeCustomer(pos);
}

// Arms one spawn attempt, which calls this again, so the loop feeds itself. With delays 0, 4, 5
// and spawnIndex_ 2 it waits 4000 ms. An attempt that places nobody leaves the index alone and the
// same delay repeats; the loop stops when the index passes the list.
void ShiftEngine::checkAvailableSpace() {
  pv::print("checkAvailableSpace");
  const auto& spawn = data_.level(cur_level).spawnTime;
  if (spawnIndex_ < 1 || spawnIndex_ > static_cast<int>(spawn.size())) return;
  const std::int64_t wait = static_cast<std::int64_t>(spawn[static_cast<size_t>(spawnIndex_ - 1)]) * 1000;
  auto attempt = [this] {
    spawnTimer_ = 0;
    getNextCustomer();
    checkAvailableSpace();
  };
  if (data_.spawnTimerKey && !data_.spawnTimerKey->empty())
    armShiftTimer(*data_.spawnTimerKey, wait, attempt);
  else
    spawnTimer_ = pv::rt().timers.performWithDelay(wait, attempt, 1, shiftOwner_);
}

void ShiftEngine::getNextCustomer() {
  pv::print("get next customer");
  // maxCustToday_ counts the customers still to be placed, not those in the restaurant.
  if (maxCustToday_ <= 0 || posList_.empty() || dayEnded_) return;
  const size_t k = static_cast<size_t>(pv::rt().random.upTo(static_cast<int>(posList_.size())) - 1);
  const int pos = posList_[k];
  // A spot still showing its payment is not filled. The attempt then ends without trying another
  // position, and the loop comes back later.
  if (payments_[static_cast<size_t>(pos - 1)].image->isVisible) return;
  ++spawnIndex_;
  posList_.erase(posList_.begin() + static_cast<long>(k));
  placeCustomer(pos);
}

void ShiftEngine::placeCustomer(int pos) {
  if (pool_.empty()) return;
  const size_t k = static_cast<size_t>(pv::rt().random.upTo(static_cast<int>(pool_.size())) - 1);
  const int cust = pool_[k];
  // Taken out of the pool until the walk-out completes, so one character cannot stand in two
  // places.
  pool_.erase(pool_.begin() + static_cast<long>(k));
  const int side = pv::rt().random.upTo(2);
  const float stopX[3] = {0.25f * W + 5, 0.5f * W + 45, 0.75f * W + 80};
  Position& p = positions_[static_cast<size_t>(pos - 1)];
  p = Position{};
  p.cust = cust;
  p.startpos = side;
  // Starts at 1 because the bar starts on frame 1; the first frame change makes it 2.
  p.patiencecount = 1;
  p.x = stopX[pos - 1];
  --maxCustToday_;
  if (hud_.customerCounter) hud_.customerCounter->setText(std::to_string(maxCustToday_));
  customerWalkIn(pos, side == 1);
}

void ShiftEngine::customerWalkIn(int pos, bool fromRight) {
  pv::print(fromRight ? "customerWalkInFromRight" : "customerWalkInFromLeft");
  Position& p = positions_[static_cast<size_t>(pos - 1)];
  Customer& c = customers_[static_cast<size_t>(p.cust - 1)];
  const float startX = fromRight ? W + 128 : -128;
  c.node->x = startX;
  // Holds back the end of the shift: customerWalkOut does not finish the level while someone is
  // still coming in.
  c.walkingIn = true;
  if (c.gender == "F")
    ++counters_.femaleCust;
  else
    ++counters_.maleCust;
  const int cust = p.cust;
  pv::Tween tw;
  tw.x = p.x;
  tw.time = static_cast<std::int64_t>(std::lround(std::fabs(p.x - startX) / kWalkSpeed));
  tw.onStart = [this, cust, fromRight] {
    Customer& cc = customers_[static_cast<size_t>(cust - 1)];
    // The same art serves both directions, mirrored for customers entering from the left.
    cc.node->xScale = fromRight ? 1 : -1;
    cc.node->toBack();
    cc.play("walkin");
  };
  tw.onComplete = [this, pos, cust] {
    customers_[static_cast<size_t>(cust - 1)].walkingIn = false;
    if (dayEnded_) return;
    // Orders are dealt on reaching the counter, not on leaving the edge. Of two customers walking
    // at once, the one who arrives first gets the earlier row.
    ++orderCursor_;
    doOrderRoutine(pos, orderCursor_);
  };
  pv::rt().transitions.to(c.node, tw, shiftOwner_);
}

// ---------------------------------------------------------------- orders and patience

void ShiftEngine::doOrderRoutine(int pos, int row) {
  pv::print("doOrderRoutine" + std::to_string(pos));
  const size_t i = static_cast<size_t>(pos - 1);
  Position& p = positions_[i];
  balloons_[i]->isVisible = true;
  customers_[static_cast<size_t>(p.cust - 1)].play("talk");
  p.icons.clear();
  const auto& orders = data_.level(cur_level).orders;
  // Row 1 is the cash target, so customer k gets row k + 1, entry k - 1 of the order list.
  const int entry = row - 2;
  if (entry >= 0 && entry < static_cast<int>(orders.size())) {
    const auto& dishes = orders[static_cast<size_t>(entry)];
    const float bx = balloons_[i]->x, by = balloons_[i]->y;
    for (size_t d = 0; d < dishes.size(); ++d) {
      OrderIcon icon;
      icon.ndx = dishes[d];
      icon.name = data_.dishName(dishes[d]);
      icon.image = newImageNoDimensions(data_.iconFile(dishes[d]));
      icon.image->xScale = icon.image->yScale = data_.layout.iconScale;
      icon.image->x = bx - 15;
      // A single icon sits level with the balloon; of two, the first goes 15 up and the second 20
      // down.
      icon.image->y = dishes.size() == 1 ? by : (d == 0 ? by - 15 : by + 20);
      icon.image->name = "icon_" + icon.name;
      layers.orders->insert(icon.image);
      p.icons.push_back(std::move(icon));
    }
  }
  auto& bar = patienceBars_[i];
  bar->isVisible = true;
  // The bar may have been paused partway by the previous customer's completed order, so it is
  // rewound before it plays.
  bar->setSequence("animate");
  bar->setFrame(1);
  bar->play();
}

// Turns bar frames into moods: counts 2 and 3 show idle, 4 reactsad, 5 impatient, and 6 keeps the
// last one. When the bar ends, the customer leaves unhappy. Events after the end or the stop are
// dropped because positions and customers may no longer match.
void ShiftEngine::patienceTick(const pv::SpriteEvent& e, int pos) {
  if (dayEnded_ || cleared_) return;
  const size_t i = static_cast<size_t>(pos - 1);
  Position& p = positions_[i];
  if (p.cust < 1 || p.cust > static_cast<int>(customers_.size())) return;
  Customer& c = customers_[static_cast<size_t>(p.cust - 1)];
  if (e.phase == pv::SpritePhase::Next) {
    ++p.patiencecount;
    if (p.patiencecount == 2 || p.patiencecount == 3)
      c.play("idle");
    else if (p.patiencecount == 4)
      c.play("reactsad");
    else if (p.patiencecount == 5)
      c.play("impatient");
  } else if (e.phase == pv::SpritePhase::Ended) {
    balloons_[i]->isVisible = false;
    patienceBars_[i]->isVisible = false;
    customerWalkOut(pos, false);
  }
}

// Returns true only when the dish was taken. The match is by dish number and removes one icon, so
// an order for two of the same dish needs two deliveries. Before the customer has ordered there
// are no icons, and the dish is refused.
bool ShiftEngine::CHECKORDER(int pos, int dish) {
  pv::print("CHECKORDER");
  // A dish released after the end began (or after the stop) is refused: the record is booked.
  if (dayEnded_ || cleared_ || pos < 1 || pos > 3) return false;
  const size_t i = static_cast<size_t>(pos - 1);
  Position& p = positions_[i];
  auto it = std::find_if(p.icons.begin(), p.icons.end(), [dish](const OrderIcon& o) { return o.ndx == dish; });
  if (it == p.icons.end()) return false;
  pv::print("ISORDERCORRECT");
  // Copied before the erase, which destroys the icon; the name is still needed for the
  // achievements.
  const std::string name = it->name;
  it->image->removeSelf();
  p.icons.erase(it);
  const bool complete = p.icons.empty();
  if (p.cust >= 1 && p.cust <= static_cast<int>(customers_.size()))
    customers_[static_cast<size_t>(p.cust - 1)].play("reacthappy");
  // Dishes of one order add up in one payment: prices of 5 and 7 leave 12 to collect.
  payments_[i].amount += price(dish);
  // The achievement steps of one served dish reach the file as one save.
  SaveGroup serve;
  if (name.find("burger") != std::string::npos) {
    ++counters_.burgersSold;
    advanceAchievement("burgers_5", 5);
  } else if (name.find("hotdog") != std::string::npos) {
    ++counters_.hotdogsSold;
    advanceAchievement("hotdogs_5", 5);
  } else if (name.find("cola") != std::string::npos) {
    advanceAchievement("colas_5", 5);
  }
  if (complete) {
    auto& bar = patienceBars_[i];
    // Pausing stops the patience clock, so the customer cannot walk out unhappy during the
    // reaction, and fixes the frame that sets the tip.
    if (bar->isPlaying()) bar->pause();
    const int frame = bar->frame();
    printValue("checkPatience", frame);
    addXP(10);
    // Served on frame 2 with a base of 6, the bonus is 4; with a base of 8 it is 6.
    payments_[i].bonus = tipBase() - frame;
    advanceAchievement("firstSale", 1);
    advanceAchievement("orders_50", 50);
    advanceAchievement("orders_100", 100);
    advanceAchievement("orders_1000", 1000);
    // Marks an order that is complete but has no payment on the counter yet. If the shift ends
    // within this second, bookPendingOrders finds it by this flag.
    reactPending_[i] = true;
    armShiftTimer("react" + std::to_string(pos), kReactMs, [this, pos] { orderReaction(pos); });
  }
  return true;
}

// Puts the payment on the counter and sends the customer off happy. The position stays taken until
// the payment is collected, by a tap or by the five-second timer, whichever comes first.
void ShiftEngine::orderReaction(int pos) {
  const size_t i = static_cast<size_t>(pos - 1);
  reactPending_[i] = false;
  if (dayEnded_) return;
  balloons_[i]->isVisible = false;
  patienceBars_[i]->isVisible = false;
  payments_[i].image->isVisible = true;
  armShiftTimer("cash" + std::to_string(pos), kAutoCashMs, [this, pos] {
    if (dayEnded_) return;
    playSfx("sfx_coins");
    checkCash(pos, false);
  });
  customerWalkOut(pos, true);
}

// Zones are tried in position order, and one that refuses the dish does not stop the search. On
// false nothing was taken, and the dish remains the caller's to deal with.
bool ShiftEngine::offerToCustomers(float x, float y, int dish) {
  for (int z = 0; z < 3; ++z) {
    if (zones_[static_cast<size_t>(z)]->contentBounds().containsStrict(x, y) && CHECKORDER(z + 1, dish)) return true;
  }
  return false;
}

void ShiftEngine::customerWalkOut(int pos, bool happy) {
  printValue("customerWalkOut pos = ", pos);
  if (dayEnded_ || cleared_) return;
  const size_t i = static_cast<size_t>(pos - 1);
  Position& p = positions_[i];
  for (auto& icon : p.icons) icon.image->removeSelf();
  p.icons.clear();
  if (p.cust < 1 || p.cust > static_cast<int>(customers_.size())) return;
  Customer& c = customers_[static_cast<size_t>(p.cust - 1)];
  // The two endings share the walk but not the bookkeeping: an unhappy customer counts as lost and
  // adds the full 5 to the missed tips.
  if (happy) {
    ++counters_.served;
  } else {
    ++counters_.lost;
    counters_.missedTips += 5;
  }
  balloons_[i]->isVisible = false;
  patienceBars_[i]->isVisible = false;
  // Customers leave on the side opposite to the one they entered: startpos 1 came from the right
  // and goes out on the left.
  const float exitX = p.startpos == 1 ? -120 : W + 120;
  c.node->toBack();
  c.play(happy ? "walkouthappy" : "walkoutsad");
  const int cust = p.cust;
  pv::Tween tw;
  tw.x = exitX;
  tw.time = static_cast<std::int64_t>(std::lround(std::fabs(exitX - c.node->x) / kWalkSpeed));
  tw.onComplete = [this, pos, cust, happy] {
    // The character can be drawn again only now, when it is off screen.
    pool_.push_back(cust);
    --customersRemaining_;
    // After a happy exit the position is freed by makePositionAvailable instead; adding it here
    // too would list it twice.
    if (!happy) posList_.push_back(pos);
    // The last walk-out ends the level only once nobody is left to place. A visible balloon means
    // someone is still waiting or reacting to a finished order.
    if (maxCustToday_ != 0) return;
    for (const auto& b : balloons_)
      if (b->isVisible) return;
    // The end waits for a customer still on the way in; that customer's own walk-out ends it.
    for (const auto& cc : customers_)
      if (cc.walkingIn) return;
    checkEndLevel();
  };
  pv::rt().transitions.to(c.node, tw, shiftOwner_);
}

void ShiftEngine::addXP(int amount) {
  auto running = shiftTransitions_.find("xp");
  if (running != shiftTransitions_.end()) {
    // A fill still running is cancelled and set to its target, so the new one starts from the
    // right width.
    if (pv::rt().transitions.isActive(running->second)) {
      pv::rt().transitions.cancel(running->second);
      if (hud_.xpFill) hud_.xpFill->width = xpNewWidth_;
    }
    shiftTransitions_.erase(running);
  }
  player.xp += amount;
  // Surplus experience carries over: with 100 needed, 95 plus 10 raises the level and leaves 5.
  // The next threshold is then read for the new level.
  if (player.xp >= maxExp_) {
    ++player.level;
    if (hud_.levelText) hud_.levelText->setText(counterText(player.level, kMostLevel));
    player.xp -= maxExp_;
    maxExp_ = expNeededForLevel(player.level);
  }
  // For a full width of 200, 25 of 100 gives 50. The test on maxExp_ avoids a division by zero.
  xpNewWidth_ = maxExp_ > 0 ? hud_.xpWidthOrig * static_cast<float>(player.xp) / static_cast<float>(maxExp_) : 0;
  // The experience is already counted at this point; only the animation is left out when there is
  // no bar or the shift has stopped.
  if (!hud_.xpFill || cleared_) return;
  pv::Tween tw;
  tw.width = xpNewWidth_;
  tw.time = kBarFillMs;
  tw.onComplete = [this] { shiftTransitions_.erase("xp"); };
  shiftTransitions_["xp"] = pv::rt().transitions.to(hud_.xpFill, tw, shiftOwner_);
}

// ---------------------------------------------------------------- cash and the end

void ShiftEngine::cashPaymentEvent(pv::TouchEvent& e, int pos) {
  // Only the release collects, so one press books one payment.
  if (e.phase != pv::TouchPhase::Ended) return;
  // Once the end has begun the counter belongs to checkEndLevel: a tap books nothing twice.
  if (dayEnded_ || cleared_) return;
  if (!payments_[static_cast<size_t>(pos - 1)].image->isVisible) return;
  playSfx("sfx_coins");
  checkCash(pos, false);
}

// Completes a running goal fill at once: the bar jumps to its target and the position waiting for
// it is freed. Since the cancelled tween will not do this itself, checkCash and checkEndLevel call
// here first; otherwise a second payment within the 50 ms would leave the first position taken for
// good.
void ShiftEngine::finishGoalsFill() {
  auto running = shiftTransitions_.find("goals");
  if (running == shiftTransitions_.end()) return;
  pv::rt().transitions.cancel(running->second);
  shiftTransitions_.erase(running);
  if (hud_.goalsFill) hud_.goalsFill->width = goalsNewWidth_;
  const int pos = collectingPos_;
  collectingPos_ = 0;
  if (pos) makePositionAvailable(pos);
}

void ShiftEngine::checkCash(int pos, bool immediate) {
  pv::print("checkCash");
  finishGoalsFill();
  CashPayment& c = payments_[static_cast<size_t>(pos - 1)];
  // Tested after finishGoalsFill, which may just have hidden this very payment when the same one
  // is tapped twice quickly.
  if (!c.image->isVisible) return;
  // After a tap the automatic collection must not fire later and collect the next payment at this
  // position too early.
  cancelShiftTimer("cash" + std::to_string(pos));
  pv::print("checkTotalEarnings");
  counters_.earnings += c.amount;
  counters_.tips += c.bonus;
  // Measured against a tip of 5: a bonus of 3 adds 2 missed.
  counters_.missedTips += 5 - c.bonus;
  float w = cashTarget_ > 0
                ? hud_.goalsWidthOrig * static_cast<float>(counters_.earnings) / static_cast<float>(cashTarget_)
                : hud_.goalsWidthOrig;
  // Earnings may pass the target, but the bar stops at its full width.
  w = std::min(w, hud_.goalsWidthOrig);
  // Booked now: the amount is cleared at once so no later path can book this showing again.
  c.amount = 0;
  c.bonus = 0;
  // The end of the shift cannot wait for an animation, so the width is set and the position freed
  // on the spot.
  if (immediate || cleared_ || !hud_.goalsFill) {
    goalsNewWidth_ = w;
    if (hud_.goalsFill) hud_.goalsFill->width = w;
    makePositionAvailable(pos);
    return;
  }
  goalsNewWidth_ = w;
  // Remembered so that finishGoalsFill can free the position if the tween is cut short.
  collectingPos_ = pos;
  pv::Tween tw;
  tw.width = w;
  tw.time = kBarFillMs;
  tw.onComplete = [this, pos] {
    shiftTransitions_.erase("goals");
    collectingPos_ = 0;
    makePositionAvailable(pos);
  };
  shiftTransitions_["goals"] = pv::rt().transitions.to(hud_.goalsFill, tw, shiftOwner_);
}

// Must run once per collected payment, because each call adds the position to posList_.
void ShiftEngine::makePositionAvailable(int pos) {
  pv::print("make position available");
  CashPayment& c = payments_[static_cast<size_t>(pos - 1)];
  c.amount = 0;
  c.bonus = 0;
  c.image->isVisible = false;
  posList_.push_back(pos);
}

void ShiftEngine::countStars() {
  // Compared in whole numbers: the drawn fill is a float and exact ties must earn their star.
  const int s = starsForEarnings(counters_.earnings, cashTarget_);
  if (s > 0) counters_.stars = s;
}

void ShiftEngine::bookPendingOrders() {
  // An order completed in the last second before the end has no payment on the counter yet: it is
  // put there now, so the player is paid for it like any payment left on the counter.
  for (int pos = 1; pos <= 3; ++pos) {
    const size_t i = static_cast<size_t>(pos - 1);
    if (!reactPending_[i]) continue;
    reactPending_[i] = false;
    cancelShiftTimer("react" + std::to_string(pos));
    // Counted here because the reaction timer is cancelled and customerWalkOut, which normally
    // counts it, does nothing after the end has begun.
    ++counters_.served;
    payments_[i].image->isVisible = true;
  }
}

void ShiftEngine::checkEndLevel() {
  pv::print("checkEndLevel");
  if (dayEnded_ || cleared_) return;
  // Set before anything else so that the deadline and the last walk-out cannot both book the
  // shift, and no dish or tap changes the counters from here on.
  dayEnded_ = true;
  // The order matters: a running fill is finished, pending orders become payments, visible
  // payments are collected, and only then are stars counted, because they depend on the final
  // earnings.
  finishGoalsFill();
  bookPendingOrders();
  for (int pos = 1; pos <= 3; ++pos)
    if (payments_[static_cast<size_t>(pos - 1)].image->isVisible) checkCash(pos, true);
  countStars();
  printValue("star count = ", counters_.stars);

  record_ = bookShift(data_.index, cur_level, counters_);

  // Outside the shift timers on purpose: the end follows even when the shift is stopped meanwhile.
  std::weak_ptr<bool> alive = alive_;
  // Copied into the timer, since the engine and its own record may be gone when the delay runs
  // out.
  const EndOfShiftRecord record = record_;
  pv::rt().timers.performWithDelay(
      kEndOverlayDelayMs,
      [this, alive, record] {
        // The flag decides which way to go before any member is touched: a destroyed engine has
        // set it to false or released it, and then only the copied record is used.
        if (auto a = alive.lock(); a && *a) {
          showEndLevelOverlay();
        } else {
          payAndShowEndOverlay(record);
        }
      },
      1, pv::kProgramOwner);
}

void ShiftEngine::showEndLevelOverlay() {
  // Stops the shift before the overlay opens; after an earlier stop this does nothing and the
  // payment still follows.
  clearVariables();
  payAndShowEndOverlay(record_);
}

// ---------------------------------------------------------------- leaving

bool ShiftEngine::backButtonEvent(pv::TouchEvent& e) {
  pv::print("backButtonEvent");
  switch (e.phase) {
    case pv::TouchPhase::Began:
      hud_.backButton->xScale = hud_.backButton->yScale = 1.25f;
      break;
    case pv::TouchPhase::Moved:
      // Moving only restores the size; a release that follows still leaves the restaurant.
      hud_.backButton->xScale = hud_.backButton->yScale = 1;
      break;
    case pv::TouchPhase::Ended:
      hud_.backButton->xScale = hud_.backButton->yScale = 1;
      // Stops timers and walks before the scene changes. This way out skips checkEndLevel, so the
      // counters of an unfinished shift are not booked.
      clearVariables();
      goToMap();
      break;
    case pv::TouchPhase::Cancelled:
      hud_.backButton->xScale = hud_.backButton->yScale = 1;
      break;
  }
  return true;
}

void ShiftEngine::goToMap() {
  pv::SceneOptions opts;
  opts.effect = pv::Effect::SlideLeft;
  opts.time = 200;
  pv::rt().scenes.gotoScene("game", opts);
  playMusic("pv_menu");
}

}  // namespace game
