// The map "game": eight areas, the header with coins, gems, experience and level, and the buttons of
// the shops, achievements and settings. Built anew each time it is entered while not loaded.

#include <array>
#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "core/profile.h"
#include "core/scene_interface.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "platform/runtime.h"
#include "screens/map_scene.h"
#include "screens/screens.h"
#include "screens/ui.h"

namespace game {

namespace {

struct AreaPlace {
  int id;
  float dx, dy;
};
constexpr std::array<AreaPlace, 8> kAreas{
    {{1, -153, 48}, {2, 34, -94}, {3, 27, 20}, {4, -90, 28}, {5, -54, 102}, {6, 156, 12}, {7, 98, 86}, {8, 132, -94}}};

// Restaurant whose 30th level opens an area (index 3 is the wheel's slot, so area 4 follows 2).
int prerequisiteOf(int area) { return area == 4 ? 2 : area - 1; }

struct Completion {
  int index;
  const char* key;
};
constexpr std::array<Completion, 6> kCompletions{{{1, "comp_burger"},
                                                  {2, "comp_italian"},
                                                  {4, "comp_bakery"},
                                                  {5, "comp_seafood"},
                                                  {6, "comp_sports"},
                                                  {7, "comp_seafood2"}}};

// How the map opens its overlays.
pv::SceneOptions overlayOptions(pv::Params params = {}) {
  return ui::slideOptions(pv::Effect::SlideLeft, 200, std::move(params));
}

}  // namespace

void MapScene::create(const pv::Params&) {
  using namespace ui;
  pv::Group& g = view();

  // 1. Menu music.
  playMusic("pv_menu");

  // 2. Completion achievements of finished restaurants.
  for (const auto& c : kCompletions) {
    if (maxLevelReached(c.index) == 30 && achievementProgress(c.key) < 1) advanceAchievement(c.key, 1);
  }

  // 3. Background, side masks, the hidden cover.
  auto bg = addImage(g, "art/map_bg.png", kCx, kCy);
  const float visH = screenBottom() - screenTop();
  // The masks hide whatever a wider screen would show beside the background.
  leftMask_ = pv::newRect(kCx - bg->width / 2 - 75, visH / 2, 150, visH, &g);
  leftMask_->setFillColor(0, 0, 0);
  rightMask_ = pv::newRect(kCx + bg->width / 2 + 75, visH / 2, 150, visH, &g);
  rightMask_->setFillColor(0, 0, 0);
  cover_ = pv::newRect(kCx, kCy, screenRight() - screenLeft(), visH, &g);
  cover_->setFillColor(0, 0, 0, 1);
  cover_->alpha = 0.4f;
  cover_->isVisible = false;

  // 4. Areas.
  std::array<bool, 9> isavail{};
  isavail[1] = isavail[3] = true;
  for (int i = 2; i <= 7; ++i) {
    if (i == 3) continue;
    int pre = prerequisiteOf(i);
    isavail[static_cast<size_t>(i)] = maxLevelReached(pre) == 30;
  }
  for (const auto& a : kAreas) {
    auto img = addImage(g, "art/Area_" + num(a.id) + ".png", kCx + a.dx, kCy + a.dy);
    img->name = "area" + num(a.id);
    const int id = a.id;
    ButtonOptions opts;
    opts.grow = 1.2f;
    opts.tap = Tap::None;
    makeButton(
        img, [id] { onAreaTouch(id); }, opts);
    if (!isavail[static_cast<size_t>(a.id)]) img->isVisible = false;
  }
  auto badge = addImage(g, "art/badge_coming_soon.png", kCx + kAreas[7].dx, kCy + kAreas[7].dy);
  badge->xScale = badge->yScale = 0.8f;

  // 5. Character, corner buttons, header.
  auto character = addImage(g, "art/mg_character.png", kCx + 230, 0);
  character->xScale = -1;
  character->anchorY = 1;
  character->y = kCy + 190;

  auto settingsBtn = pv::newImage("art/dialog_btnsettings.png", 44, 44, &g);
  settingsBtn->x = kW - 5 - 22;
  settingsBtn->y = screenBottom() - 5 - 22;
  makeButton(settingsBtn, [] { pv::rt().scenes.showOverlay("ov_settings", overlayOptions()); });
  auto achBtn = pv::newImage("art/dialog_btnachievements.png", 44, 44, &g);
  achBtn->x = settingsBtn->x - 44 - 5;
  achBtn->y = settingsBtn->y;
  makeButton(achBtn, [] { pv::rt().scenes.showOverlay("ov_achievements", overlayOptions()); });

  const float top = screenTop() + 2;
  auto panel = [&](const std::string& file, float x) {
    auto p = pv::newImageNatural(file, &g);
    p->anchorY = 0;
    p->x = x;
    p->y = top;
    return p;
  };
  auto gemPanel = panel("art/mapheader_panelgems.png", kCx);
  auto coinPanel = panel("art/mapheader_panelcoins.png", kCx - 130);
  auto xpPanel = panel("art/mapheader_panelxp.png", kCx + 104);
  auto levelBadge = panel("art/mapheader_levelbg.png", xpPanel->x + 63);
  // The level badge is centred on the header line like the texts.
  auto headerText = [&](long long v, long long most, float x, bool centred) {
    auto t = pv::newText(counterText(v, most), x, top + 14, fontname, 13, &g);
    t->setFillColor(1, 1, 1);
    t->anchorX = centred ? 0.5f : 0.f;
    t->anchorY = 0.5f;
    return t;
  };
  balance_.coins = headerText(player.totalcash, kMostCount, coinPanel->x - 19, false);
  balance_.gems = headerText(player.totalgems, kMostCount, gemPanel->x - 19, false);
  headerText(player.xp, kMostXp, xpPanel->x - 19, false);
  headerText(player.level, kMostLevel, levelBadge->x, true);

  auto ver = pv::newText(vernum, 2, screenBottom(), fontname, 13, &g);
  ver->setFillColor(0, 0, 0);
  ver->anchorX = 0;
  ver->anchorY = 1;

  auto buy = [&](float x, const char* overlay) {
    auto b = pv::newImage("art/mapheader_btnbuy.png", 25, 25, &g);
    b->anchorY = 0;
    b->x = x;
    b->y = top;
    std::string name = overlay;
    makeButton(b, [name] { pv::rt().scenes.showOverlay(name, overlayOptions()); });
  };
  buy(coinPanel->x - 63, "ov_shop_coins");
  buy(gemPanel->x - 63, "ov_shop_gems");

  // 6. Masks and cover above everything.
  leftMask_->toFront();
  rightMask_->toFront();
  cover_->toFront();

  // 7. Daily free spin, by the local date; a substring test, as the saved dates have always been read.
  const std::string key = dateKey();
  if (!player.lastrewarddate || player.lastrewarddate->find(key) == std::string::npos) player.freespin = 1;
  if (player.freespin == 1) {
    // Not owned by the map: the message opens over whatever shows 500 ms from now.
    pv::rt().timers.performWithDelay(
        500, [] { showFreeSpinDialog(); }, 1, pv::kProgramOwner);
    player.lastrewarddate = key;
    settings().set("player.lastrewarddate", key);
  }
}

void MapScene::show(pv::Phase phase, pv::Scene*) {
  if (phase != pv::Phase::Did) return;
  updateText();
  freeRestaurantScenes();
}

void MapScene::showCover() {
  if (cover_) cover_->isVisible = true;
}

void MapScene::hideCover() {
  if (cover_) cover_->isVisible = false;
}

void MapScene::updateText() { balance_.refresh(); }

void MapScene::onAreaTouch(int id) {
  if (id == 3) {
    pv::rt().scenes.gotoScene("minigame");
    return;
  }
  if (id == 8) return;
  showDialogOverlay(id);
}

void MapScene::showDialogOverlay(int id) {
  pv::Params p;
  p.num["which_overlay"] = 2;
  p.num["which_resto"] = id;
  pv::rt().scenes.showOverlay("ov_dialog", overlayOptions(p));
}

void MapScene::showFreeSpinDialog() {
  pv::Params p;
  p.num["whichmsg"] = 1;
  pv::rt().scenes.showOverlay("ov_dialog_small", overlayOptions(p));
}

const std::vector<int> kRestaurantIndexes{1, 2, 4, 5, 6, 7};

std::string restaurantSceneName(int index) { return "game_station_" + std::to_string(index); }

void freeRestaurantScenes() {
  for (int i : kRestaurantIndexes) {
    const std::string name = restaurantSceneName(i);
    if (pv::rt().scenes.getScene(name)) pv::rt().scenes.removeScene(name);
  }
}

}  // namespace game
