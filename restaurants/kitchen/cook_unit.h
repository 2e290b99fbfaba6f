#pragma once
// The timed cook unit: one place on a grill, pan or hob where an item cooks, then spoils or burns if
// it is left (patties, sausages, salmon). Three pictures at one place, at most one shown: raw while
// it cooks, cooked, spoilt (burnt).

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display.h"
#include "restaurants/shift_engine.h"

namespace game {

// The three pictures and the place of one unit.
struct CookUnitSpec {
  std::string rawFile, cookedFile, spoiltFile;
  float x = 0, y = 0, rotation = 0, scale = 1;
  // Pictures are named "raw", "cooked", "spoilt" followed by this number.
  int number = 0;
  // Keys of the cook and spoil timers among the shift timers ("salmon_cook_1"); empty: the timers
  // are device timers of the shift outside the named table. Either way clearVariables silences them.
  std::string cookKey, spoilKey;
};

// raw (cook timer) -> cooked (spoil timer; onCooked) -> spoilt. The spoil timer of a held item is
// paused and resumed by the kitchen's drag (pauseSpoil, resumeSpoil); pausing or resuming a timer
// that has fired does nothing. The unit is free while no picture shows.
class CookUnit {
 public:
  // The pictures are made hidden into `layer`, in the order raw, cooked, spoilt.
  CookUnit(ShiftEngine& shift, pv::Group& layer, const CookUnitSpec& spec);
  CookUnit(const CookUnit&) = delete;
  CookUnit& operator=(const CookUnit&) = delete;
  bool isFree() const;
  // Starts an item: raw shows, the cook timer runs `cookMs`.
  void start(std::int64_t cookMs);
  // Time from cooked to spoilt; read when the item is cooked.
  std::int64_t spoilMs = 5000;
  // When an item is done cooking, after cooked showed (the kitchen's sound, a lift).
  std::function<void()> onCooked;
  void pauseSpoil();
  void resumeSpoil();
  // True while a spoil timer is pending (paused or not).
  bool spoilPending() const;
  // Used or trashed: timers cancelled, pictures hidden; the unit is free.
  void empty();
  // The reset's and the stop's parts: pictures hidden; timers cancelled.
  void hideAll();
  void cancelTimers();
  bool cooked() const { return cooked_->isVisible; }
  bool spoilt() const { return spoilt_->isVisible; }
  const pv::Ref<pv::Image>& raw() const { return raw_; }
  const pv::Ref<pv::Image>& cookedImage() const { return cooked_; }
  const pv::Ref<pv::Image>& spoiltImage() const { return spoilt_; }

 private:
  void arm(bool cook, std::int64_t ms);
  ShiftEngine& shift_;
  CookUnitSpec spec_;
  pv::Ref<pv::Image> raw_, cooked_, spoilt_;
  std::uint64_t cookTimer_ = 0, spoilTimer_ = 0;
};

}  // namespace game
