#pragma once
// The six kitchens as the benchmarks and the kitchen contact sheet show them: a profile that has
// finished every restaurant with every upgrade bought (so every device is open), and the script of
// a shift played by the restaurant's own level bot (tests/shift/*_bot.h) through the real touch
// path, cut where the counter is busy, with an item held in the middle of a drag.

#include <string>
#include <vector>

namespace bench {

// The day every kitchen scene starts on: the seeded profile's own, so no free spin or daily reward
// opens over anything.
constexpr const char* kSceneStartTime = "2027-01-03T10:00:00";

// A busy counter at level 30: the cook serves until 8 s into the shift; from 16 s the customers who
// came after stand at all three places, and they stay until after 26 s (at 30 s their patience has
// run out), while the cook goes on making dishes and throwing them away.
constexpr long kBusyServesUntilMs = 8000, kBusyFromMs = 16000, kBusyUntilMs = 26000;

struct Kitchen {
  int restaurant;     // index, for --start-level
  const char* key;    // "burger", ...
  const char* title;  // for labels
};
// Map order: burger, italian, bakery, seafood, sports bar, second seafood.
const std::vector<Kitchen>& kitchens();

// Writes into `dir`, through the game's save store, the profile of a player who has finished all 30
// levels of every restaurant with three stars and bought every upgrade to its last level.
void seedFinishedProfile(const std::string& dir);

struct TimedLine {
  long at;  // script time at which the line starts, ms from the moment the kitchen shows
  std::string text;
};

// A shift of `restaurant` at `level` as its level bot plays it from the moment the kitchen shows:
// with every upgrade at its last level when `finished` (the profile of seedFinishedProfile), else
// with a new profile's. From `servesUntilMs` on the cook serves nobody (each offer to a customer
// becomes a wait of as many frames; what the bot throws away it still throws away), so the
// customers who come stay at the counter, all three places filled, while the devices go on
// cooking. The bot's lines stop before its first drag that starts at `untilMs` or later; that
// drag's item is the one held at the end.
class KitchenPlay {
 public:
  KitchenPlay(int restaurant, int level, bool finished, long untilMs, long servesUntilMs);
  const std::vector<TimedLine>& lines() const { return lines_; }
  // Every line before the cut, as script text.
  std::string text() const;
  // Presses on the held item and carries it part of the way to where the bot was taking it, one
  // move per 100 ms over `ms` (frames step while it is held).
  std::string holdLines(long ms) const;
  // Lets the item go where the bot was taking it.
  std::string releaseLine() const;
  // Whether the cut found a drag to hold (a bot may be done before untilMs).
  bool holds() const { return holds_; }

 private:
  std::vector<TimedLine> lines_;
  bool holds_ = false;
  float from_[2] = {0, 0}, to_[2] = {0, 0};
};

}  // namespace bench
