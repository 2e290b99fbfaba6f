#pragma once
// Platform chrome: modal alerts, the activity indicator, the status bar and the app icon badge.
//
// Alerts are drawn in the stage's chrome layer above everything and take every touch while shown.
// One alert shows at a time; one opened while another shows waits and opens when that one closes.
// Headless, an alert that opens prints "ALERT <title> | <message> | <button1> | <button2>" (every
// button) and is answered by the script line `alert N`.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace pv {

using AlertId = std::uint64_t;

// Shows an alert with up to three buttons (extra ones are dropped; none gives "OK"). The callback
// gets the pressed button's number from 1, after the alert has closed; it may open another alert.
AlertId showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                  std::function<void(int button)> onComplete = {});
// Closes a showing or waiting alert without calling its callback. No-op for an unknown id.
void cancelAlert(AlertId id);
// True while an alert shows.
bool alertShowing();
// Title, message and buttons of the showing alert (empty when none shows).
struct AlertInfo {
  AlertId id = 0;
  std::string title, message;
  std::vector<std::string> buttons;
};
AlertInfo currentAlert();
// Presses button n (1-based) of the showing alert; an error text when none shows or n is out of range.
std::string answerAlert(int button);

// The activity indicator: while shown, a spinner in the chrome layer and no touch reaches the game.
void showActivityIndicator();
void hideActivityIndicator();
bool activityIndicatorShowing();

// The status bar: a desktop has none, so hiding only records it.
void hideStatusBar();
bool statusBarHidden();

// Font of the platform's own texts (alerts, sheets, ad cards): a font of the resources.
void setChromeFont(const std::string& font);
const std::string& chromeFont();

// A group in the chrome layer (above every scene and overlay) holding a veil over the whole visible
// screen in `veil` colour; with swallowTouches the veil takes every touch that misses what lies on it.
Ref<Group> newChromeLayerGroup(const std::string& name, const Color& veil, bool swallowTouches);

// The app icon badge number (recorded; a desktop has no icon to draw it on).
void setBadge(int n);
int badge();

}  // namespace pv
