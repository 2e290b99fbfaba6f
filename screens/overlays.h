#pragma once
// The overlays of the map and the restaurants. Each is built anew at every showing from its
// parameters and discarded when hidden; once it starts to leave, its controls are inert.

#include <array>
#include <functional>
#include <memory>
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

// "ov_dialog": the restaurant card (which_overlay 2) or the level chooser (1).
class DialogOverlay : public Overlay {
 public:
  void create(const pv::Params& params) override;

 protected:
  void onHide(pv::Phase phase, pv::Scene* parent) override;

 private:
  void buildCard();
  void buildChooser();
  // The card's daily reward: 200 coins once per UTC day.
  void claimDailyReward();
  ui::Latch latch_;
  ui::Frame frame_;
  int whichOverlay_ = 0;
  bool overMap_ = true;
  long long claimable_ = 0;
  pv::Ref<pv::Text> earningsText_;
};

// "ov_dialog_small": the free-spin message (whichmsg 1).
class DialogSmallOverlay : public Overlay {
 public:
  void create(const pv::Params& params) override;

 protected:
  void onHide(pv::Phase phase, pv::Scene* parent) override;

 private:
  ui::Latch latch_;
};

// "ov_end_level": the results of a finished shift.
class EndLevelOverlay : public Overlay {
 public:
  void create(const pv::Params& params) override;

 protected:
  void onHide(pv::Phase phase, pv::Scene* parent) override;

 private:
  ui::Latch latch_;
};

// "ov_settings": the effects and music switches.
class SettingsOverlay : public Overlay {
 public:
  void create(const pv::Params& params) override;

 protected:
  void onHide(pv::Phase phase, pv::Scene* parent) override;

 private:
  ui::Latch latch_;
  pv::Ref<pv::Image> sfxOn_, sfxOff_, musicOn_, musicOff_;
};

// "ov_achievements": the fourteen achievements and their claims.
class AchievementsOverlay : public Overlay {
 public:
  void create(const pv::Params& params) override;

 protected:
  void onHide(pv::Phase phase, pv::Scene* parent) override;

 private:
  void buildList(bool animate);
  void claimReward(int id);
  ui::Latch latch_;
  pv::Ref<pv::DisplayObject> list_;
};

// "ov_upgrades": the upgrade shop of one restaurant.
class UpgradesOverlay : public Overlay {
 public:
  void create(const pv::Params& params) override;

 protected:
  void onHide(pv::Phase phase, pv::Scene* parent) override;

 private:
  void buildList(int scrollToRow);
  void buyUpgrade(int row);
  ui::Latch latch_;
  int resto_ = 1;
  std::string upgradeKey_;
  pv::Ref<pv::DisplayObject> list_;
  pv::Ref<pv::Text> coins_, gems_;
  std::shared_ptr<class Emitter> burst_;
};

}  // namespace game
