#pragma once
// Small building blocks shared by the map, the wheel and the overlays: touch feedback of buttons,
// the screen's visible edges, and the few places every dialog shares.

#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"

namespace game::ui {

// Content area centre and size (landscape).
constexpr float kCx = 240, kCy = 160, kW = 480, kH = 320;

// Visible screen edges in content coordinates (letterbox bars included).
float screenLeft();
float screenTop();
float screenRight();
float screenBottom();

// When a control plays its tap sound.
enum class Tap { None, OnPress, OnRelease };

// Shared switch that makes every control of a screen inert once the screen has started to leave
// (hiding, starting a level, going to another scene), so a double tap never acts twice.
using Latch = std::shared_ptr<bool>;
inline Latch newLatch() { return std::make_shared<bool>(false); }

struct ButtonOptions {
  float grow = 1.1f;
  Tap tap = Tap::OnPress;
  // Screen-wide latch: while it is set the control ignores touches.
  Latch inert;
  // Checked at the press: false makes the control ignore the whole touch (no growth, no sound).
  std::function<bool()> enabled;
  // Told when the press starts (true) and when it ends or moves off (false): pressed looks.
  std::function<void(bool pressed)> onPressChange;
  // Base scale the control returns to (mirrored pictures keep their sign).
  float baseX = 1, baseY = 1;
};

// Gives obj the touch feedback of a button: a press grows it and (optionally) taps, a move of that
// press returns it to its size, and the release of that press returns it to size and acts once.
// The action runs only for a press that began on the control.
void makeButton(const pv::Ref<pv::DisplayObject>& obj, std::function<void()> onRelease, const ButtonOptions& opts = {});

// Plays a sound effect while effects are on.
void sfxPlay(const std::string& key);

// Dialog frame "art/dialog_bg.png" centred on the content area, and its edges.
struct Frame {
  pv::Ref<pv::Image> bg;
  float left = 0, right = 0, top = 0, bottom = 0;
};
Frame addDialogFrame(pv::Group& parent, const std::string& file = "art/dialog_bg.png");

// An image at its natural size, centred at (x, y).
pv::Ref<pv::Image> addImage(pv::Group& parent, const std::string& file, float x, float y);

// The text of a whole number.
std::string num(long long v);

}  // namespace game::ui
