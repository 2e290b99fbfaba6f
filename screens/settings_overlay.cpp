// "ov_settings": switches for the sound effects and the music, each saved at once.

#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "platform/runtime.h"
#include "screens/overlays.h"
#include "screens/ui.h"

namespace game {

// The two pictures of a switch lie on the same spot, and toggling swaps their visibility. A toggle
// changes the global value first, then the pictures and the sound, and saves last.
void SettingsOverlay::create(const pv::Params&) {
  using namespace ui;
  latch_ = newLatch();
  pv::Group& g = view();
  auto frame = addDialogFrame(g);
  addImage(g, "art/dialog_panel_settings.png", kCx, kCy + 10);
  auto close = addCloseImage(g, frame);
  addImage(g, "art/dialog_gamesettings.png", kCx, frame.top + 25);

  sfxOff_ = addImage(g, "art/dialog_tickeroff.png", kCx + 80, kCy - 54);
  sfxOn_ = addImage(g, "art/dialog_tickeron.png", kCx + 80, kCy - 54);
  musicOff_ = addImage(g, "art/dialog_tickeroff.png", kCx + 80, kCy);
  musicOn_ = addImage(g, "art/dialog_tickeron.png", kCx + 80, kCy);
  auto showSwitch = [](const pv::Ref<pv::Image>& on, const pv::Ref<pv::Image>& off, bool value) {
    on->isVisible = value;
    off->isVisible = !value;
  };
  showSwitch(sfxOn_, sfxOff_, sfxOn());
  showSwitch(musicOn_, musicOff_, musicOn());

  // The shared latch makes the switches inert once the close button is used, so a late tap during
  // the slide changes nothing.
  ButtonOptions o;
  o.inert = latch_;
  auto toggleSfx = [this, showSwitch] {
    sfx = sfxOn() ? 0 : 1;
    showSwitch(sfxOn_, sfxOff_, sfxOn());
    settings().set("sfx", *sfx);
  };
  auto toggleMusic = [this, showSwitch] {
    if (!musicOn()) {
      music = 1;
      showSwitch(musicOn_, musicOff_, true);
      // The channel is kept globally so that switching off can stop the same one. With no free
      // channel (0) or no loaded "pv_menu" nothing plays, yet the music still counts as on and is
      // saved so.
      availableChannel = pv::rt().audio.findFreeChannel();
      auto it = sounds.find("pv_menu");
      if (availableChannel != 0 && it != sounds.end()) pv::rt().audio.play(it->second, availableChannel, -1);
    } else {
      music = 0;
      showSwitch(musicOn_, musicOff_, false);
      pv::rt().audio.stop(availableChannel);
      // Zero stands for holding no channel.
      availableChannel = 0;
    }
    settings().set("music", *music);
  };
  // Both pictures of a pair take the switch's touches; only the visible one can be touched.
  for (auto& img : {sfxOn_, sfxOff_}) makeButton(img, toggleSfx, o);
  for (auto& img : {musicOn_, musicOff_}) makeButton(img, toggleMusic, o);
  makeExitButton(close, latch_, [] { pv::rt().scenes.hideOverlay(pv::Effect::SlideLeft, 200); });
}

}  // namespace game
