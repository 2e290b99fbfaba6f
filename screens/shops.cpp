// The coin and gem shops over the app store's purchase service and the rewarded videos.

#include "screens/shops.h"

#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "platform/ads.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/chrome.h"
#include "platform/runtime.h"

namespace game {

namespace {

// Kept outside the shop because the store answers a free function, perhaps after the asking shop
// is gone. buyPack sets it; an answer other than "consumed", or the shop's destroy, clears it.
bool pending = false;

bool onAndroid() { return whichPlatform == "Android"; }
bool onIos() { return whichPlatform == "iPhone OS"; }

// Null when that shop is not loaded, so callers must check.
ShopOverlay* loadedShop(ShopKind kind) {
  return dynamic_cast<ShopOverlay*>(findScene(kind == ShopKind::Coins ? "ov_shop_coins" : "ov_shop_gems"));
}

void okAlert(const std::string& text) { pv::showAlert(gametitle, text, {"OK"}); }

// Adds the pack to the player's totals and saves them, then updates the map and whichever shops
// are loaded, since the answer may arrive with none open. A zero amount is skipped, so a coin-only
// pack does not write the gem total.
void deliverPack(ShopKind kind, int pack) {
  const PackContents c = packContents(kind, pack);
  // Each changed total is set at once, the shop's own currency first; a pack of both reaches the
  // file as one save.
  SaveGroup delivery;
  auto saveCoins = [&] {
    if (c.coins == 0) return;
    player.totalcash += c.coins;
    settings().set("player.totalcash", player.totalcash);
  };
  auto saveGems = [&] {
    if (c.gems == 0) return;
    player.totalgems += c.gems;
    settings().set("player.totalgems", player.totalgems);
  };
  if (kind == ShopKind::Coins) {
    saveCoins();
    saveGems();
  } else {
    saveGems();
    saveCoins();
  }
  ui::refreshMapCounters();
  for (ShopKind k : {ShopKind::Coins, ShopKind::Gems})
    if (ShopOverlay* shop = loadedShop(k)) shop->refreshCounters();
}

// 2500 -> "2,500".
std::string grouped(long long v) {
  std::string digits = std::to_string(v), out;
  // A comma goes before a digit when the count of digits left, itself included, divides by three,
  // except at the start. For "1000000" that is i = 1 (6 left) and i = 4 (3 left), giving
  // "1,000,000".
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string packTitle(ShopKind kind, int pack) {
  const PackContents c = packContents(kind, pack);
  const std::string coins = grouped(c.coins) + " coins", gems = grouped(c.gems) + (c.gems == 1 ? " gem" : " gems");
  // A pack number outside 1..7 has empty contents and so gets an empty title.
  if (c.coins == 0 && c.gems == 0) return "";
  if (c.gems == 0) return coins;
  if (c.coins == 0) return gems;
  // The shop's own currency first.
  return kind == ShopKind::Coins ? coins + " and " + gems : gems + " and " + coins;
}

PackContents packContents(ShopKind kind, int pack) {
  static const PackContents kCoins[7] = {{2500, 0},   {8000, 0},     {15000, 0},  {35000, 0},
                                         {100000, 0}, {200000, 750}, {1000000, 0}};
  static const PackContents kGems[7] = {{0, 10}, {0, 35}, {0, 60}, {0, 125}, {0, 300}, {100000, 750}, {0, 5000}};
  // Packs count from 1 and the tables from 0, so this check must come before the pack - 1 index.
  if (pack < 1 || pack > 7) return {};
  return kind == ShopKind::Coins ? kCoins[pack - 1] : kGems[pack - 1];
}

bool packOfProduct(const std::string& productId, ShopKind& kind, int& pack) {
  const std::vector<std::string>* lists[4] = {&appleProductList1, &googleProductList1, &appleProductList2,
                                              &googleProductList2};
  // The position in lists decides the shop: the first two are coin lists, the last two gem lists.
  // Both stores' lists are searched on every device. A match at i = 5 in lists[3] gives Gems, pack
  // 6. Entries past the seventh have no pack and are ignored; on false, kind and pack are left as
  // they were.
  for (int l = 0; l < 4; ++l) {
    const auto& list = *lists[l];
    for (size_t i = 0; i < list.size() && i < 7; ++i) {
      if (list[i] == productId) {
        kind = l < 2 ? ShopKind::Coins : ShopKind::Gems;
        pack = static_cast<int>(i) + 1;
        return true;
      }
    }
  }
  return false;
}

bool purchasePending() { return pending; }

void transactionListener(const pv::StoreTransaction& t) {
  const std::string& state = t.state;
  // "consumed" only follows up a purchase already delivered, and a new one may be pending by then,
  // so it must not clear the flag.
  if (state != "consumed") pending = false;
  if (state == "purchased") {
    pv::hideActivityIndicator();
    ShopKind kind;
    int pack = 0;
    if (!packOfProduct(t.productIdentifier, kind, pack)) {
      pv::print("Transaction for unknown product " + t.productIdentifier + ": nothing delivered");
    } else {
      ui::sfxPlay("sfx_coins");
      deliverPack(kind, pack);
      okAlert("Thank you for your purchase!");
      // Google Play does not sell a product again until it is consumed. Asking for this after
      // deliverPack means the totals are credited first.
      if (onAndroid()) pv::store().consumePurchase({t.productIdentifier});
    }
  } else if (state == "restored") {
    pv::hideActivityIndicator();
    pv::print("receipt\t" + t.receipt);
    pv::print("identifier\t" + t.identifier);
    pv::print("date\t" + t.date);
  } else if (state == "consumed") {
    pv::print("Transaction consumed!");
    pv::print("receipt\t" + t.receipt);
    pv::print("identifier\t" + t.identifier);
    pv::print("date\t" + t.date);
  } else if (state == "cancelled") {
    pv::hideActivityIndicator();
    okAlert("Transaction cancelled.");
  } else if (state == "failed") {
    pv::hideActivityIndicator();
    okAlert("Transaction failed. " + t.errorType + " " + t.errorString + ".");
  } else {
    pv::hideActivityIndicator();
  }
  // Reached from every state, because the App Store keeps an unfinished transaction in its queue
  // and reports it again.
  if (pv::targetStore() == "apple") pv::store().finishTransaction(t);
}

// The position in the list is the pack number less one. Platforms other than Android get the Apple
// lists.
const std::vector<std::string>& ShopOverlay::productList() const {
  if (kind_ == ShopKind::Coins) return onAndroid() ? googleProductList1 : appleProductList1;
  return onAndroid() ? googleProductList2 : appleProductList2;
}

void ShopOverlay::create(const pv::Params&) {
  using namespace ui;
  latch_ = newLatch();
  // The one strong reference. Late callbacks hold weak copies, which expire when destroy resets
  // this.
  alive_ = std::make_shared<bool>(true);
  const bool gems = kind_ == ShopKind::Gems;
  pv::Group& g = view();
  auto frame = addDialogFrame(g);
  auto close = addCloseImage(g, frame);
  addImage(g, gems ? "art/dialog_shopgems.png" : "art/dialog_shopcoins.png", kCx, frame.top + 25);
  balance_ = addBalanceHeader(g, frame);
  auto panel = addImage(g, "art/dialog_shoppanel.png", kCx, kCy + 12);

  // Columns are 93 apart and rows 114 apart, for buttons of 83 by 94. Button 0 is the video and 1
  // to 7 are the packs; button 5 lands in column 5 % 4 = 1 and row 5 / 4 = 1.
  const float colX[4] = {kCx - 139.5f, kCx - 46.5f, kCx + 46.5f, kCx + 139.5f};
  const float rowY[2] = {panel->y - 57, panel->y + 57};
  Latch latch = latch_;
  for (int i = 0; i < 8; ++i) {
    pv::ImageButtonDef def;
    def.defaultFile = i == 0 ? (gems ? "art/dialog_btngemfree.png" : "art/dialog_btncoinfree.png")
                             : std::string(gems ? "art/dialog_btngemiap" : "art/dialog_btncoiniap") + num(i) + ".png";
    def.width = 83;
    def.height = 94;
    def.font = fontname;
    def.fontSize = 12;
    def.embossed = true;
    def.labelYOffset = 35;
    def.id = i;
    def.onEvent = pressLooks(latch, 1.05f, true);
    def.onRelease = liveRelease(latch, [this, i] {
      if (i == 0)
        videoOffer();
      else
        buyPack(i);
    });
    auto b = pv::newImageButton(def, &g);
    b->name = i == 0 ? "video" : "pack" + num(i);
    b->x = colX[i % 4];
    b->y = rowY[i / 4];
    // Packs show once the store reports them; the video only where a video can be watched.
    b->isVisible = i == 0 && rewardedVideosAvailable();
    packs_[static_cast<size_t>(i)] = b;
  }

  makeExitButton(close, latch_, [this] {
    if (productTimer_) pv::rt().timers.cancel(productTimer_);
    productTimer_ = 0;
    releaseHolds();
    pv::rt().scenes.hideOverlay(pv::Effect::SlideLeft, 200);
  });

  // Offline the store is not set up, and the packs stay hidden.
  if (isOnline) {
    pv::print("Initializing store...");
    initStore();
  }
}

void ShopOverlay::initStore() {
  const std::string target = pv::targetStore();
  pv::print(target);
  if (target != "apple" && target != "google") {
    pv::print("In-app purchases are not supported on this system/device.");
    return;
  }
  pv::store().init(target, transactionListener);
  // The names the store shows the buyer, as a store listing would give them.
  const auto& list = productList();
  for (size_t i = 0; i < list.size() && i < 7; ++i)
    pv::store().setProductTitle(list[i], packTitle(kind_, static_cast<int>(i) + 1));
  if (!pv::store().canLoadProducts()) return;
  std::weak_ptr<bool> alive = alive_;
  auto request = [this, alive] {
    if (alive.expired()) return;
    pv::store().loadProducts(productList(), [this, alive](const pv::ProductsEvent& e) {
      // A late answer for a discarded shop changes nothing.
      if (alive.expired()) {
        pv::print("Product answer after the shop closed: ignored");
        return;
      }
      loadProductsCallback(e);
    });
  };
  // Google's request waits 500 ms after init, and the timer id is kept so that leaving the shop
  // can cancel it. The id is zeroed as the timer fires, so no later cancel aims at a finished
  // timer.
  if (target == "apple")
    request();
  else
    productTimer_ = pv::rt().timers.performWithDelay(
        500,
        [this, request] {
          productTimer_ = 0;
          request();
        },
        1, owner());
}

// Products are matched to packs by identifier, so their order does not matter, and a pack the
// store leaves out stays hidden.
void ShopOverlay::loadProductsCallback(const pv::ProductsEvent& e) {
  pv::print("loadProductsCallback\t" + std::to_string(e.products.size()));
  const auto& list = productList();
  for (const auto& p : e.products) {
    for (int n = 1; n <= 7 && static_cast<size_t>(n) <= list.size(); ++n) {
      if (list[static_cast<size_t>(n - 1)] != p.productIdentifier) continue;
      packs_[static_cast<size_t>(n)]->isVisible = true;
      // This map is keyed by pack number alone, so both shops use the same slots. Filling the slot
      // in the pass that shows the button puts this shop's product behind a pack that can be
      // pressed.
      validProducts[n] = p;
      pv::print("ID: " + p.productIdentifier);
      pv::print("localized price: " + p.localizedPrice);
      packs_[static_cast<size_t>(n)]->setLabel(p.localizedPrice);
    }
  }
}

void ShopOverlay::buyPack(int n) {
  // One purchase at a time: a second press while one is pending does nothing.
  if (pending) return;
  // count is used for the check because operator[] would insert an empty product for a missing
  // pack.
  if (pv::store().isActive() && pv::store().canMakePurchases() && validProducts.count(n)) {
    pv::showActivityIndicator();
    whichIAP = n;
    // Set before the purchase call, so an answer given during that call can still clear it.
    pending = true;
    const std::string id = validProducts[n].productIdentifier;
    if (onIos())
      pv::store().purchase(std::vector<std::string>{id});
    else
      pv::store().purchase(id);
  } else {
    okAlert(onAndroid() ? "Cannot connect to store." : "Cannot connect to iTunes App Store.");
  }
}

void ShopOverlay::videoOffer() {
  const std::string text = kind_ == ShopKind::Coins ? "Would you like to watch a video ad in exchange for 150 coins?"
                                                    : "Would you like to watch a video ad in exchange for 1 gem?";
  // The alert can outlast the shop, so its handler captures this weak mark and not the shop
  // itself. Only button 1, "Yes", goes on.
  std::weak_ptr<bool> alive = alive_;
  pv::showAlert("Pantovia", text, {"Yes", "No"}, [alive](int button) {
    // An answer for a shop that was discarded meanwhile does nothing.
    if (button != 1 || alive.expired()) return;
    if (onAndroid()) {
      // The reward comes before the video, once the probe has reached the network.
      if (testNetworkConnection()) giveReward();
      showRewardedVideoAd();
    } else if (onIos()) {
      showRewardedVideoAd();
    }
    // releaseHolds looks for musicPaused; without it, leaving the shop would not resume the music.
    if (musicOn()) {
      musicPaused = true;
      pauseMusic();
    }
  });
}

void ShopOverlay::getReward() {
  if (kind_ == ShopKind::Coins) {
    player.totalcash += 150;
    settings().set("player.totalcash", player.totalcash);
  } else {
    player.totalgems += 1;
    settings().set("player.totalgems", player.totalgems);
  }
  refreshCounters();
  ui::sfxPlay("sfx_coins");
}

void ShopOverlay::refreshCounters() { balance_.refresh(); }

void ShopOverlay::releaseHolds() {
  // The conditions are read when this runs, which may be at the video's end. Clearing the flag
  // makes a second run, such as close followed by destroy, do nothing.
  auto resume = [] {
    if (musicOn() && musicPaused) {
      musicPaused = false;
      resumeMusic();
    }
  };
  // A shop discarded while its video still plays (another overlay took its place) leaves the music
  // paused until the video ends.
  if (musicPaused && pv::adShowing())
    pv::whenAdCloses(resume);
  else
    resume();
}

void ShopOverlay::destroy() {
  // Discarded by another overlay or scene as well as by its close button: nothing it started may
  // outlive it.
  alive_.reset();
  if (productTimer_) pv::rt().timers.cancel(productTimer_);
  productTimer_ = 0;
  releaseHolds();
  // Left set, the flag would block buyPack in later shops, and the activity indicator would stay
  // up.
  if (pending) {
    // The store hands an unanswered purchase to the next shop that sets it up.
    pending = false;
    pv::hideActivityIndicator();
  }
}

}  // namespace game
