#pragma once
// The overlays of the map and the restaurants. Each is built anew at every showing from its
// parameters and discarded when hidden; once it starts to leave, its controls are inert.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/scene_interface.h"
#include "platform/display.h"
#include "screens/ui.h"

namespace pv {
class TableView;
}

namespace game {

// Starts a level of restaurant which_resto: frees every restaurant scene and enters
// "game_station_<which_resto>" with the in-restaurant music. A restaurant that is not built yet
// only writes a console line. Sets the latch so the chooser cannot start twice.
void startLevel(int level, const ui::Latch& latch);

// Shows the level chooser, sliding in with effect over 200 ms: of restaurant resto, or of the last
// card opened.
void showLevelChooser(pv::Effect effect, std::optional<int> resto = std::nullopt);

// An overlay whose controls share one latch (made anew by create), set as soon as it starts to hide.
class LatchedOverlay : public Overlay {
 protected:
  void onHide(pv::Phase phase, pv::Scene*) override {
    if (phase == pv::Phase::Will && latch_) *latch_ = true;
  }
  ui::Latch latch_;
};

// "ov_dialog": the restaurant card (which_overlay 2) or the level chooser (1).
class DialogOverlay : public LatchedOverlay {
 public:
  void create(const pv::Params& params) override;

 private:
  void buildCard();
  void buildChooser();
  // The card's daily reward: 200 coins once per UTC day.
  void claimDailyReward();
  ui::Frame frame_;
  int whichOverlay_ = 0;
  bool overMap_ = true;
  long long claimable_ = 0;
  pv::Ref<pv::Text> earningsText_;
};

// "ov_dialog_small": the free-spin message (whichmsg 1).
class DialogSmallOverlay : public LatchedOverlay {
 public:
  void create(const pv::Params& params) override;
};

// "ov_end_level": the results of a finished shift.
class EndLevelOverlay : public LatchedOverlay {
 public:
  void create(const pv::Params& params) override;
};

// "ov_settings": the effects and music switches.
class SettingsOverlay : public LatchedOverlay {
 public:
  void create(const pv::Params& params) override;

 private:
  pv::Ref<pv::Image> sfxOn_, sfxOff_, musicOn_, musicOff_;
};

// "ov_achievements": the fourteen achievements and their claims.
class AchievementsOverlay : public LatchedOverlay {
 public:
  void create(const pv::Params& params) override;

 private:
  void buildList(bool animate);
  void claimReward(int id);
  pv::Ref<pv::DisplayObject> list_;
};

// "ov_upgrades": the upgrade shop of one restaurant.
class UpgradesOverlay : public LatchedOverlay {
 public:
  void create(const pv::Params& params) override;

 private:
  void buildList(int scrollToRow);
  void buyUpgrade(int row);
  int resto_ = 1;
  std::string upgradeKey_;
  pv::Ref<pv::DisplayObject> list_;
  ui::Balance balance_;
  std::shared_ptr<class Emitter> burst_;
};

}  // namespace game
