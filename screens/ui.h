#pragma once
// Small building blocks shared by the map, the wheel and the overlays: touch feedback of buttons,
// the screen's visible edges, the balance counters, the rows of the shop panel's lists, and the few
// places every dialog shares.

#include <functional>
#include <memory>
#include <string>

#include "core/globals.h"
#include "platform/display.h"
#include "platform/scene.h"
#include "platform/widgets.h"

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

// makeButton for a control that leaves the screen: its release sets the latch first, so nothing
// else on the screen acts once it has been used, then runs the action.
void makeExitButton(const pv::Ref<pv::DisplayObject>& obj, const Latch& latch, std::function<void()> action,
                    Tap tap = Tap::OnPress);

// Handlers of a widget button (pv::ImageButtonDef) on a screen with a latch.
// onEvent: a press grows the button to `grow` (and taps, when tap) while the screen is live; any
// other phase, or a press on an inert screen, returns it to its size.
std::function<void(pv::ButtonEvent&)> pressLooks(const Latch& latch, float grow, bool tap);
// onRelease: runs the action unless the screen is inert.
std::function<void(pv::ButtonEvent&)> liveRelease(const Latch& latch, std::function<void()> action);

// Options of a scene or overlay that slides in over ms milliseconds.
pv::SceneOptions slideOptions(pv::Effect effect, int ms, pv::Params params = {});

// Plays a sound effect while effects are on.
void sfxPlay(const std::string& key);

// Dialog frame "art/dialog_bg.png" centred on the content area, and its edges.
struct Frame {
  pv::Ref<pv::Image> bg;
  float left = 0, right = 0, top = 0, bottom = 0;
};
Frame addDialogFrame(pv::Group& parent, const std::string& file = "art/dialog_bg.png");

// The close cross at the top-right corner of a dialog frame.
pv::Ref<pv::Image> addCloseImage(pv::Group& parent, const Frame& frame);

// The coin and gem counters of a balance panel.
struct Balance {
  pv::Ref<pv::Text> coins, gems;
  // The largest counts drawn in full (see counterText).
  long long mostCoins = kMostCount, mostGems = kMostCount;
  pv::Ref<pv::Image> coinIcon, gemIcon;
  // Shows the player's current totals.
  void refresh() const;
};
// The coin icon centred at (coinX, y), the gem icon 80 to its right, and each count 10 right of its
// icon at height textY.
Balance addBalanceCounters(pv::Group& parent, float coinX, float y, float textY);
// The balance panel along the top-left corner of a dialog frame.
Balance addBalanceHeader(pv::Group& parent, const Frame& frame);

// Refreshes the map's coin and gem counters when the map is loaded.
void refreshMapCounters();

// Confetti falling from the top centre of the content area.
void addConfetti(pv::Group& parent);

// The list on the shop panel (achievements, upgrades): rows of kRowW x kRowH, each with a background
// picture, an icon, a text column from x = kRowTextX, and a veil that darkens a row not yet open.
constexpr float kRowW = 380, kRowH = 50, kRowTextX = 70;
pv::TableViewDef panelListDef();
// Appends count transparent rows; the table draws each at once.
void addPanelRows(pv::TableView& table, size_t count);
void addRowBackground(pv::Group* row);
pv::Ref<pv::Image> addRowIcon(pv::Group* row, const std::string& file);
// Left-aligned text of the text column, in the rows' brown.
pv::Ref<pv::Text> addRowText(pv::Group* row, const std::string& s, float y, float size);
// A cost or reward line at height y: coinsText and a small coin, then (unless gemsText is empty)
// gemsText and a small gem. The icons follow the measured texts, so longer numbers make their own room.
void addCoinGemLine(pv::Group* row, const std::string& coinsText, const std::string& gemsText, float y);
// The veil over the whole row, at alpha.
void addRowVeil(pv::Group* row, float alpha);

// An image at its natural size, centred at (x, y).
pv::Ref<pv::Image> addImage(pv::Group& parent, const std::string& file, float x, float y);

// The text of a whole number.
std::string num(long long v);



}  // namespace game::ui
