#pragma once
// "ov_shop_coins" and "ov_shop_gems": seven packs from the app store and a rewarded video each.

#include <array>
#include <memory>
#include <string>

#include "core/scene_interface.h"
#include "platform/display.h"
#include "platform/store.h"
#include "platform/widgets.h"
#include "screens/overlays.h"
#include "screens/ui.h"

namespace game {

// Which shop a pack belongs to.
enum class ShopKind { Coins, Gems };

// What a pack gives.
struct PackContents {
  long long coins = 0, gems = 0;
};
// Contents of pack n (1..7) of a shop; nothing outside 1..7.
PackContents packContents(ShopKind kind, int pack);

// What pack n (1..7) of a shop is called for the buyer: "2,500 coins", "750 gems and 100,000 coins".
std::string packTitle(ShopKind kind, int pack);

// The shop and pack of a product identifier, from the product lists; false when unknown.
bool packOfProduct(const std::string& productId, ShopKind& kind, int& pack);

// Receives every transaction event of the purchase service, whichever shop set it up. A purchase
// is delivered by its own product identifier.
void transactionListener(const pv::StoreTransaction& t);

// True from a pack press until the store answers that purchase.
bool purchasePending();

class ShopOverlay : public LatchedOverlay {
 public:
  explicit ShopOverlay(ShopKind kind) : kind_(kind) {}
  void create(const pv::Params& params) override;
  void destroy() override;

  bool hasGetReward() const override { return true; }
  // The rewarded-video reward: 150 coins (coin shop) or 1 gem (gem shop).
  void getReward() override;
  // Shows the current totals in the balance header.
  void refreshCounters();

 private:
  void initStore();
  void loadProductsCallback(const pv::ProductsEvent& e);
  void buyPack(int n);
  void videoOffer();
  // Resumes the music paused for a video: now, or when the video still playing ends.
  void releaseHolds();
  const std::vector<std::string>& productList() const;

  ShopKind kind_;
  std::shared_ptr<bool> alive_;
  std::array<pv::Ref<pv::ImageButton>, 8> packs_{};
  ui::Balance balance_;
  std::uint64_t productTimer_ = 0;
};

}  // namespace game
