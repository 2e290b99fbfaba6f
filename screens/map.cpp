// The map "game": eight areas, the header with coins, gems, experience and level, and the buttons of
// the shops, achievements and settings. Built anew each time it is entered while not loaded.

#include <array>
#include <cstdint>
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

// Raised to drop the free-spin messages the map has timed but not yet opened.
std::uint64_t freeSpinGeneration = 0;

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

  // 3. Background, side masks, the hidden cover (sized and placed by placeEdges).
  auto bg = addImage(g, "art/map_bg.png", kCx, kCy);
  backgroundWidth_ = bg->width;
  // The masks hide whatever a wider screen would show beside the background.
  leftMask_ = pv::newRect(0, 0, 150, 1, &g);
  leftMask_->setFillColor(0, 0, 0);
  rightMask_ = pv::newRect(0, 0, 150, 1, &g);
  rightMask_->setFillColor(0, 0, 0);
  cover_ = pv::newRect(kCx, kCy, 1, 1, &g);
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

  // Things at the visible top and bottom edges keep their distance to the edge (placeEdges).
  auto atBottom = [this](const pv::Ref<pv::DisplayObject>& obj, float offset) { bottomRow_.push_back({obj, offset}); };
  auto atTop = [this](const pv::Ref<pv::DisplayObject>& obj, float offset) { topRow_.push_back({obj, offset}); };

  auto settingsBtn = pv::newImage("art/dialog_btnsettings.png", 44, 44, &g);
  settingsBtn->x = kW - 5 - 22;
  atBottom(settingsBtn, -5 - 22);
  makeButton(settingsBtn, [] { pv::rt().scenes.showOverlay("ov_settings", overlayOptions()); });
  auto achBtn = pv::newImage("art/dialog_btnachievements.png", 44, 44, &g);
  achBtn->x = settingsBtn->x - 44 - 5;
  atBottom(achBtn, -5 - 22);
  makeButton(achBtn, [] { pv::rt().scenes.showOverlay("ov_achievements", overlayOptions()); });

  auto panel = [&](const std::string& file, float x) {
    auto p = pv::newImageNatural(file, &g);
    p->anchorY = 0;
    p->x = x;
    atTop(p, 2);
    return p;
  };
  auto gemPanel = panel("art/mapheader_panelgems.png", kCx);
  auto coinPanel = panel("art/mapheader_panelcoins.png", kCx - 130);
  auto xpPanel = panel("art/mapheader_panelxp.png", kCx + 104);
  auto levelBadge = panel("art/mapheader_levelbg.png", xpPanel->x + 63);
  // The level badge is centred on the header line like the texts.
  auto headerText = [&](long long v, long long most, float x, bool centred) {
    auto t = pv::newText(counterText(v, most), x, 0, fontname, 13, &g);
    atTop(t, 2 + 14);
    t->setFillColor(1, 1, 1);
    t->anchorX = centred ? 0.5f : 0.f;
    t->anchorY = 0.5f;
    return t;
  };
  balance_.coins = headerText(player.totalcash, kMostCount, coinPanel->x - 19, false);
  balance_.gems = headerText(player.totalgems, kMostCount, gemPanel->x - 19, false);
  headerText(player.xp, kMostXp, xpPanel->x - 19, false);
  headerText(player.level, kMostLevel, levelBadge->x, true);

  auto ver = pv::newText(vernum, 2, 0, fontname, 13, &g);
  ver->setFillColor(0, 0, 0);
  ver->anchorX = 0;
  ver->anchorY = 1;
  atBottom(ver, 0);

  auto buy = [&](float x, const char* overlay) {
    auto b = pv::newImage("art/mapheader_btnbuy.png", 25, 25, &g);
    b->anchorY = 0;
    b->x = x;
    atTop(b, 2);
    std::string name = overlay;
    makeButton(b, [name] { pv::rt().scenes.showOverlay(name, overlayOptions()); });
  };
  buy(coinPanel->x - 63, "ov_shop_coins");
  buy(gemPanel->x - 63, "ov_shop_gems");

  placeEdges();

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
        500,
        [generation = freeSpinGeneration] {
          if (generation == freeSpinGeneration) showFreeSpinDialog();
        },
        1, pv::kProgramOwner);
    player.lastrewarddate = key;
    settings().set("player.lastrewarddate", key);
  }
}

void MapScene::placeEdges() {
  using namespace ui;
  const float visH = screenBottom() - screenTop();
  for (auto* mask : {&leftMask_, &rightMask_}) {
    const float side = mask == &leftMask_ ? -1.f : 1.f;
    (*mask)->x = kCx + side * (backgroundWidth_ / 2 + 75);
    (*mask)->y = visH / 2;
    (*mask)->height = visH;
  }
  cover_->x = (screenLeft() + screenRight()) / 2;
  cover_->y = (screenTop() + screenBottom()) / 2;
  cover_->width = screenRight() - screenLeft();
  cover_->height = visH;
  for (const auto& e : topRow_) e.obj->y = screenTop() + e.offset;
  for (const auto& e : bottomRow_) e.obj->y = screenBottom() + e.offset;
}

bool MapScene::relayout() {
  placeEdges();
  return true;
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

void dropPendingFreeSpinMessage() { ++freeSpinGeneration; }

const std::vector<int> kRestaurantIndexes{1, 2, 4, 5, 6, 7};

std::string restaurantSceneName(int index) { return "game_station_" + std::to_string(index); }

void freeRestaurantScenes() {
  for (int i : kRestaurantIndexes) {
    const std::string name = restaurantSceneName(i);
    if (pv::rt().scenes.getScene(name)) pv::rt().scenes.removeScene(name);
  }
}

}  // namespace game
