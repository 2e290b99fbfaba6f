#pragma once
// The end of a shift, booked in one place: the shift's counters into the restaurant record, saved
// in one write with the wallet as it stands once the shift is paid, experience and player level;
// then the wallet paid in memory and the end-of-shift overlay.

#include <cstdint>

namespace game {

// The counters of one shift, booked into the restaurant record at its end.
struct ShiftCounters {
  int earnings = 0, tips = 0, missedTips = 0, stars = 0;
  int burgersSold = 0, hotdogsSold = 0, femaleCust = 0, maleCust = 0;
  int served = 0, lost = 0;
};

// The seven figures every restaurant hands the end-of-shift overlay.
struct EndOfShiftRecord {
  int earnings = 0, tips = 0, cust_served = 0, cust_lost = 0, total_earnings = 0;
  std::int64_t cur_balance = 0;
  int level_stars = 0;
};

// Adds the counters to the record of restaurant `idx`, keeps the better of this shift's stars and
// the stored stars of `level` (counters.stars becomes them), raises maxLevelReached to `level` when
// they are at least 1 and stores them as the level's stars. Saves "resto", "player.totalcash" (the
// wallet plus the shift's earnings and tips), "player.xp" and "player.level" as one save. Returns
// the overlay's figures.
EndOfShiftRecord bookShift(int idx, int level, ShiftCounters& counters);

// Pays earnings and tips into the wallet (saved again only when the store no longer holds that
// wallet, experience and level) and shows "ov_end_level" with the record. The last step of a shift;
// it also runs when the restaurant is already gone, so wallet, overlay and record agree.
void payAndShowEndOverlay(const EndOfShiftRecord& r);

}  // namespace game
