// The end-of-shift booking: the shift's counters into the restaurant record and the shift's pay, in
// one save, then the wallet paid in memory and the end-of-shift overlay.
#include "restaurants/shift_booking.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "core/profile.h"
#include "core/settings.h"
#include "platform/runtime.h"

namespace game {

namespace {

// Stores the wallet as it stands once `pay` is added, with experience and level, in one save.
void setPaidWallet(std::int64_t pay) {
  SaveGroup wallet;
  settings().set("player.totalcash", nlohmann::json(player.totalcash + pay));
  settings().set("player.xp", nlohmann::json(player.xp));
  settings().set("player.level", nlohmann::json(player.level));
}

// True while the store holds the wallet, experience and level that player holds.
bool walletStored() {
  auto holds = [](const char* key, std::int64_t value) {
    const nlohmann::json* v = settings().get(key);
    return v && v->is_number_integer() && v->get<std::int64_t>() == value;
  };
  return holds("player.totalcash", player.totalcash) && holds("player.xp", player.xp) &&
         holds("player.level", player.level);
}

}  // namespace

EndOfShiftRecord bookShift(int idx, int level, ShiftCounters& counters) {
  EndOfShiftRecord r;
  addRestoNumber(idx, "totalCash", counters.earnings);
  addRestoNumber(idx, "totalTips", counters.tips);
  addRestoNumber(idx, "totalMissedTips", counters.missedTips);
  addRestoNumber(idx, "totalStars", counters.stars);
  addRestoNumber(idx, "totalBurgersSold", counters.burgersSold);
  addRestoNumber(idx, "totalHotdogsSold", counters.hotdogsSold);
  addRestoNumber(idx, "totalFemaleCust", counters.femaleCust);
  addRestoNumber(idx, "totalMaleCust", counters.maleCust);
  addRestoNumber(idx, "totalHappyCust", counters.served);
  addRestoNumber(idx, "totalLostCust", counters.lost);
  int kept = counters.stars;
  if (hasLevelEntry(idx, level)) kept = std::max(kept, starsEarned(idx, level));
  counters.stars = kept;
  if (maxLevelReached(idx) < level && kept >= 1) raiseMaxLevelReached(idx, level);
  setStarsEarned(idx, level, kept);

  r.earnings = counters.earnings;
  r.tips = counters.tips;
  r.cust_served = counters.served;
  r.cust_lost = counters.lost;
  r.total_earnings = counters.earnings + counters.tips;
  r.cur_balance = restoNumber(idx, "totalCash");
  r.level_stars = kept;

  // The booked shift and its pay are one save: a crash, or a quit in the 100 ms before the overlay,
  // never leaves the stars booked and the coins unpaid, or the level of one state with the
  // experience of another. The wallet in memory is paid when the overlay opens, as before.
  SaveGroup endOfShift;
  saveResto();
  setPaidWallet(r.total_earnings);
  return r;
}

void payAndShowEndOverlay(const EndOfShiftRecord& r) {
  player.totalcash += r.total_earnings;
  // bookShift saved this wallet already; only a change stored in between asks for another save.
  if (!walletStored()) {
    SaveGroup wallet;
    setPaidWallet(0);
  }
  pv::SceneOptions opts;
  opts.effect = pv::Effect::SlideLeft;
  opts.time = 200;
  opts.isModal = true;
  opts.params.num["earnings"] = r.earnings;
  opts.params.num["tips"] = r.tips;
  opts.params.num["cust_served"] = r.cust_served;
  opts.params.num["cust_lost"] = r.cust_lost;
  opts.params.num["total_earnings"] = r.total_earnings;
  opts.params.num["cur_balance"] = static_cast<double>(r.cur_balance);
  opts.params.num["level_stars"] = r.level_stars;
  pv::rt().scenes.showOverlay("ov_end_level", opts);
}

}  // namespace game
