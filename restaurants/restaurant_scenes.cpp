// The restaurant scenes: a thin scene around the shift engine, given each restaurant's data and
// kitchen; and the runner's direct entry into a level.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/profile.h"
#include "core/scene_interface.h"
#include "core/sounds.h"
#include "platform/log.h"
#include "platform/options.h"
#include "platform/runtime.h"
#include "restaurants/bakery/bakery_data.h"
#include "restaurants/bakery/bakery_kitchen.h"
#include "restaurants/burger/burger_data.h"
#include "restaurants/burger/burger_kitchen.h"
#include "restaurants/italian/italian_data.h"
#include "restaurants/italian/italian_kitchen.h"
#include "restaurants/restaurants.h"
#include "restaurants/seafood/seafood_data.h"
#include "restaurants/seafood/seafood_kitchen.h"
#include "restaurants/seafood2/seafood2_data.h"
#include "restaurants/seafood2/seafood2_kitchen.h"
#include "restaurants/shift_engine.h"
#include "restaurants/sports/sports_data.h"
#include "restaurants/sports/sports_kitchen.h"
#include "screens/screens.h"

namespace game {

namespace {

// One showing of the scene plays one shift; the engine is made anew at each showing.
class RestaurantScene : public GameScene {
 public:
  // Only a reference to the data and a function pointer are kept; no engine or kitchen exists
  // until the scene shows.
  RestaurantScene(const RestaurantData& data, KitchenFactory kitchen) : data_(data), kitchen_(kitchen) {}
  // The engine was built with a reference to this scene, so it goes first, while the scene is
  // still whole. After destroy() the pointer is already null and this does nothing.
  ~RestaurantScene() override { engine_.reset(); }

  void show(pv::Phase phase, pv::Scene* parent) override {
    (void)parent;
    // Only the Did phase starts a shift; acting on other phases too would build a second engine
    // for the same showing.
    if (phase != pv::Phase::Did) return;
    pv::rt().scenes.removeScene("game");
    engine_ = std::make_unique<ShiftEngine>(*this, data_, kitchen_());
    engine_->startGame();
  }
  void destroy() override { engine_.reset(); }

  bool hasCover() const override { return true; }
  void showCover() override {
    // Before the first showing and after destroy() there is no engine, and cover calls are then
    // ignored.
    if (engine_) engine_->showCover();
  }
  void hideCover() override {
    if (engine_) engine_->hideCover();
  }

 private:
  const RestaurantData& data_;
  KitchenFactory kitchen_;
  std::unique_ptr<ShiftEngine> engine_;
};

// The parsed --start-level choice; restaurant and level mean something only while `requested` is
// true.
struct StartLevel {
  bool requested = false;
  int restaurant = 0;
  int level = 0;
};

// The one instance shared by the option's parser, which fills it, and applyStartLevel, which reads
// it later. Being local to the function, it is built at first use.
StartLevel& startLevelOption() {
  static StartLevel s;
  return s;
}

// Reads a whole number in [lo, hi]; false on anything else.
bool parseWhole(const std::string& text, int lo, int hi, int& out) {
  // Four digits at most keep the number well within int for atoi. "0015" passes as 15, "00015"
  // fails; signs and spaces fail in the loop below.
  if (text.empty() || text.size() > 4) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  out = std::atoi(text.c_str());
  // `out` is written even when the range check fails, so callers may use it only after true.
  return out >= lo && out <= hi;
}

}  // namespace

void registerRestaurantScene(const std::string& name, const RestaurantData& data, KitchenFactory makeKitchen) {
  // Incomplete tables would book shifts into the wrong record or place customers nowhere: stop
  // here.
  const std::vector<std::string> missing = missingFields(data);
  if (!missing.empty()) {
    std::string list;
    for (const auto& f : missing) list += (list.empty() ? "" : ", ") + f;
    pv::print("Restaurant " + name + " leaves unset: " + list);
    std::abort();
  }
  // The factory runs after this call has returned, so it captures the data's address and a copy of
  // the function pointer, nothing by reference to the parameters.
  const RestaurantData* d = &data;
  pv::rt().scenes.registerScene(name, [d, makeKitchen] { return std::make_unique<RestaurantScene>(*d, makeKitchen); });
}

// Number 3 has no scene: the option parser refuses it and applyStartLevel passes over it. A
// restaurant added under that number needs all three places changed.
void registerRestaurantScenes() {
  registerRestaurantScene("game_station_1", burgerData(), &makeBurgerKitchen);
  registerRestaurantScene("game_station_2", italianData(), &makeItalianKitchen);
  registerRestaurantScene("game_station_4", bakeryData(), &makeBakeryKitchen);
  registerRestaurantScene("game_station_5", seafoodData(), &makeSeafoodKitchen);
  registerRestaurantScene("game_station_6", sportsData(), &makeSportsKitchen);
  registerRestaurantScene("game_station_7", seafood2Data(), &makeSeafood2Kitchen);
}

// The parser answers with an error text, or with an empty string when the argument was accepted.
void registerRestaurantOptions() {
  pv::options().add("--start-level", "RESTAURANT LEVEL",
                    "enters restaurant RESTAURANT (1-7) at level LEVEL (1-30) once the map "
                    "has shown",
                    [](const std::string& arg) -> std::string {
                      // "1 15" (two words), "1:15" or "1,15".
                      const size_t cut = arg.find_first_of(" :,");
                      // Only the first separator splits the text: "1:15" gives "1" and "15". In
                      // "1, 15" the level text keeps its leading space and is refused.
                      if (cut == std::string::npos) return "expected RESTAURANT LEVEL, got '" + arg + "'";
                      int r = 0, l = 0;
                      if (!parseWhole(arg.substr(0, cut), 1, kNumRestos, r) || r == 3)
                        return "restaurant must be 1, 2, 4, 5, 6 or 7, got '" + arg.substr(0, cut) + "'";
                      if (!parseWhole(arg.substr(cut + 1), 1, kNumLevels, l))
                        return "level must be 1 to 30, got '" + arg.substr(cut + 1) + "'";
                      // Stored only once both numbers have passed, so a refused argument leaves
                      // the earlier choice untouched.
                      startLevelOption() = {true, r, l};
                      return "";
                    });
}

void applyStartLevel() {
  const StartLevel& s = startLevelOption();
  if (!s.requested) return;
  const std::string name = "game_station_" + std::to_string(s.restaurant);
  // Checked before anything is changed: on this way out the globals, the scenes and the pending
  // message are as they were.
  if (!pv::rt().scenes.isRegistered(name)) {
    pv::print("Restaurant scene " + name + " is not built yet; level " + std::to_string(s.level) + " not started");
    return;
  }
  // The map was only passed through: its free-spin message would cover the whole shift.
  dropPendingFreeSpinMessage();
  // Both globals are set before gotoScene, so they already hold the chosen values when the scene
  // shows.
  which_resto = s.restaurant;
  cur_level = s.level;
  // Clears the scenes of all restaurants, the target included, so that no earlier instance of it
  // is entered again.
  for (int i = 1; i <= kNumRestos; ++i)
    if (i != 3) pv::rt().scenes.removeScene("game_station_" + std::to_string(i));
  pv::rt().scenes.gotoScene(name);
  playMusic("pv_game");
}

}  // namespace game
