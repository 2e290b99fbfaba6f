#pragma once
// The injected clock. All game time comes from here: headless it moves only when told, in the window
// real time drives it frame by frame.

#include <cstdint>
#include <string>

namespace pv {

class Clock {
 public:
  // Milliseconds of game time since the program started (starts at 0). It stands still while the
  // app is away (see passAway).
  std::int64_t nowMs() const { return now_; }
  // Moves game time forward (and the wall clock with it); never backward.
  void advance(std::int64_t ms) { if (ms > 0) now_ += ms; }
  // Time spent away (the app in the background): the wall clock moves on, game time does not.
  void passAway(std::int64_t ms) { if (ms > 0) away_ += ms; }

  // Wall-clock time (ms since the Unix epoch, UTC) at game time 0. Set from --start-time or now.
  void setEpochStartMs(std::int64_t ms) { epochStart_ = ms; }
  // Wall-clock time now, ms since the Unix epoch: the start, plus game time, plus time away.
  std::int64_t epochMs() const { return epochStart_ + now_ + away_; }
  // Same in whole seconds.
  std::int64_t epochSeconds() const { return epochMs() / 1000; }

 private:
  std::int64_t now_ = 0;
  std::int64_t away_ = 0;
  std::int64_t epochStart_ = 0;
};

// Calendar date fields.
struct Date {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The local date (time zone from TZ) of the clock's current wall time.
Date localDate(const Clock& clock);
// The UTC date of the clock's current wall time.
Date utcDate(const Clock& clock);
// strftime-style formatting of the clock's current wall time, local (utc = false) or UTC.
std::string formatDate(const Clock& clock, const char* format, bool utc);

// Parses "2027-01-03T10:00:00" (local time, from TZ) into ms since the epoch. False when malformed.
bool parseLocalDateTime(const std::string& text, std::int64_t& epochMs);

}  // namespace pv
