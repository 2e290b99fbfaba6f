/*
 * Ties each scene name to a factory, so that a scene can be built from its name alone. Each
 * factory call makes a fresh object and passes its ownership to the caller through a unique_ptr.
 */
#include "screens/screens.h"

#include <memory>

#include "platform/runtime.h"
#include "screens/map_scene.h"
#include "screens/minigame.h"
#include "screens/overlays.h"
#include "screens/shops.h"

namespace game {

void registerScreenScenes() {
  auto& scenes = pv::rt().scenes;
  scenes.registerScene("game", [] { return std::make_unique<MapScene>(); });
  scenes.registerScene("minigame", [] { return std::make_unique<MinigameScene>(); });
  scenes.registerScene("ov_dialog", [] { return std::make_unique<DialogOverlay>(); });
  scenes.registerScene("ov_dialog_small", [] { return std::make_unique<DialogSmallOverlay>(); });
  scenes.registerScene("ov_end_level", [] { return std::make_unique<EndLevelOverlay>(); });
  scenes.registerScene("ov_upgrades", [] { return std::make_unique<UpgradesOverlay>(); });
  // Both shops are one class told apart by the kind given here. Kind and name must agree, because
  // shops.cpp derives the name from the kind to find a loaded shop.
  scenes.registerScene("ov_shop_coins", [] { return std::make_unique<ShopOverlay>(ShopKind::Coins); });
  scenes.registerScene("ov_shop_gems", [] { return std::make_unique<ShopOverlay>(ShopKind::Gems); });
  scenes.registerScene("ov_achievements", [] { return std::make_unique<AchievementsOverlay>(); });
  scenes.registerScene("ov_settings", [] { return std::make_unique<SettingsOverlay>(); });
}

}  // namespace game
