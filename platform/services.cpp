/*
 * Connects the simulated phone services to the frame loop, the command line and the script runner.
 * Frame callbacks are kept here by key, outside the runtime, and a module's next registration puts
 * its callback into a new runtime once the old one is gone. Option and script handlers check their
 * text, pass the value to the service concerned and return an empty string or an error message.
 * Touch routing is worked out afresh from what is open at the moment of the call.
 */
#include "platform/services.h"

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/device.h"
#include "platform/gamenetwork.h"
#include "platform/lifecycle.h"
#include "platform/chrome.h"
#include "platform/network.h"
#include "platform/notifications.h"
#include "platform/options.h"
#include "platform/runtime.h"
#include "platform/script.h"
#include "platform/store.h"

namespace pv {
namespace detail {
namespace {

// The callback lives here and not in the runtime, which holds only a small forwarder that looks it
// up by key.
struct Hook {
  std::function<void(std::int64_t)> fn;
  bool whileAway = false;
  // Expires when the runtime that runs the hook is destroyed, so a fresh runtime gets it again.
  std::weak_ptr<int> installed;
};

// A map keeps its elements in place when others are added, so a Hook reference stays valid while
// further keys are registered.
std::map<std::string, Hook>& hooks() {
  static std::map<std::string, Hook> h;
  return h;
}

// The forwarder owns the token and the Hook only watches it. When the runtime drops its frame
// hooks, the last owner goes and installed expires, with no notice needed from the runtime.
void install(const std::string& key, Hook& h) {
  auto token = std::make_shared<int>(0);
  h.installed = token;
  rt().addFrameHook(
      [token, key](std::int64_t now) {
        // Looked up on every frame, so a callback replaced under the same key takes effect without
        // a second install.
        auto it = hooks().find(key);
        if (it != hooks().end() && it->second.fn) it->second.fn(now);
      },
      h.whileAway);
}

}  // namespace

// Calling this again under the same runtime only swaps the callback, so modules may call it
// repeatedly without running twice per frame. runsWhileAway is handed over at install, so a
// different value would not count until the next runtime.
void serviceFrameHook(const char* key, std::function<void(std::int64_t)> fn, bool runsWhileAway) {
  Hook& h = hooks()[key];
  h.fn = std::move(fn);
  h.whileAway = runsWhileAway;
  if (h.installed.expired()) install(key, h);
}

void refreshChromeTouches() {
  Stage& stage = rt().stage;
  // Drawn order follows importance: an ad card above the activity indicator, an alert above both.
  for (Group* g : {adCardGroup(), alertGroup()}) {
    // The card is raised first and the alert second, so the alert ends on top when both are open.
    // A group with another parent is left where it is.
    if (g && g->parent() == &stage.chromeLayer()) g->toFront();
  }
  Group* top = alertGroup();
  if (!top) top = adCardGroup();
  // With neither open this passes null, which clears the modal set by an earlier call. With an
  // alert and an ad card both open, the alert takes the touches.
  stage.setTopModal(top);
  // An alert or ad card above the indicator must still take its own touches.
  stage.blockAll = top == nullptr && activityBlocks();
}

}  // namespace detail

namespace {

// Returns "" and sets out, or returns the error text and leaves out as it was. stol throws on text
// without digits and on values too large for a long, and the range test throws too, so one handler
// words all failures. "80x" is refused because stol used 2 of its 3 characters.
std::string parseInt(const std::string& arg, long lo, long hi, long& out) {
  try {
    size_t used = 0;
    long v = std::stol(arg, &used);
    if (used != arg.size() || v < lo || v > hi) throw std::out_of_range("range");
    out = v;
    return "";
  } catch (const std::exception&) {
    return "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got \"" + arg + "\"";
  }
}

// Empty items are dropped, so "a,,b" gives two ids and "," gives none. Blanks around an item are
// kept as part of it.
std::vector<std::string> splitList(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream ss(s);
  std::string item;
  while (std::getline(ss, item, ',')) {
    if (!item.empty()) out.push_back(item);
  }
  return out;
}

// Each handler runs when its option is parsed and returns "" to accept the value or a message to
// refuse it.
void registerOptions() {
  Options& o = options();
  o.add("--platform", "NAME", "platform to behave as: desktop (default), ios or android", [](const std::string& a) {
    return setPlatform(a) ? std::string() : "expected desktop, ios or android, got \"" + a + "\"";
  });
  o.add("--store", "NAME", "target app store: none (default), apple or google", [](const std::string& a) {
    return setTargetStore(a) ? std::string() : "expected none, apple or google, got \"" + a + "\"";
  });
  o.add("--store-catalog", "LIST",
        "product ids the simulated store knows, comma-separated; \"none\" for no products (default: every id asked "
        "for)",
        [](const std::string& a) {
          // An empty list and no list differ: the empty vector means the store knows no products,
          // while nullopt lifts the limit so that every id asked for is known.
          if (a == "none") {
            store().setCatalog(std::vector<std::string>{});
          } else if (a == "all") {
            store().setCatalog(std::nullopt);
          } else {
            auto ids = splitList(a);
            // Reached by an empty argument or one of commas alone. It is refused so that a slip in
            // the list can't silently empty the store.
            if (ids.empty()) return std::string("empty list (use \"none\" for no products)");
            store().setCatalog(ids);
          }
          return std::string();
        });
  o.add("--store-purchases", "on|off", "whether the simulated store lets purchases be made (default on)",
        [](const std::string& a) {
          if (a != "on" && a != "off") return "expected on or off, got \"" + a + "\"";
          store().setPurchasesEnabled(a == "on");
          return std::string();
        });
  o.add("--offline", "", "no connectivity: the probe fails at once and the store returns no products",
        [](const std::string&) {
          // The probe and the store each keep their own offline setting, so both must be set to
          // agree.
          probeSettings().offline = true;
          store().setOffline(true);
          return std::string();
        });
  o.add("--launch-notification", "TEXT", "start as if launched by tapping a notification with this text",
        [](const std::string& a) {
          setLaunchNotification(a);
          return std::string();
        });
  o.add("--probe-host", "HOST",
        "host of the connectivity probe (default: 127.0.0.1 headless, a public web host in the window)",
        [](const std::string& a) {
          if (a.empty()) return std::string("empty host");
          probeSettings().host = a;
          return std::string();
        });
  o.add("--probe-port", "PORT", "port of the connectivity probe (default 80)", [](const std::string& a) {
    long v = 0;
    // The upper bound also makes the narrowing to int below lossless.
    std::string err = parseInt(a, 1, 65535, v);
    if (!err.empty()) return err;
    probeSettings().port = static_cast<int>(v);
    return std::string();
  });
  o.add("--probe-timeout-ms", "MS", "time-out of the connectivity probe, name lookup included (default 3000)",
        [](const std::string& a) {
          long v = 0;
          // Starts at 1, so a time-out of zero is refused, unlike the ad length, where 0 is
          // accepted.
          std::string err = parseInt(a, 1, 60000, v);
          if (!err.empty()) return err;
          probeSettings().timeoutMs = static_cast<int>(v);
          return std::string();
        });
  o.add("--ad-duration-ms", "MS", "length of a simulated advertisement (default 3000)", [](const std::string& a) {
    long v = 0;
    std::string err = parseInt(a, 0, 600000, v);
    if (!err.empty()) return err;
    setAdDurationMs(v);
    return std::string();
  });
  o.add("--gamenetwork-result", "ok|fail", "outcome of the simulated game network set-up (default ok)",
        [](const std::string& a) {
          if (a != "ok" && a != "fail") return "expected ok or fail, got \"" + a + "\"";
          setGameNetworkSucceeds(a == "ok");
          return std::string();
        });
}

// These lines go to the shared runner and may be added before its built-ins, which still come
// first in the help. Handlers return "" or an error text; the runner puts the file and line in
// front of it and ends the run with status 2.
void registerScriptLines() {
  ScriptRunner& s = scriptRunner();
  s.addCommand("alert", "alert N   press button N (from 1) of the open alert",
               [](const std::vector<std::string>& args, const std::string&) {
                 if (args.size() != 1) return std::string("alert: expected one button number");
                 long n = 0;
                 std::string err = parseInt(args[0], 1, 3, n);
                 if (!err.empty()) return "alert: " + err;
                 // The answer's own text becomes the result of the line, so a press that it
                 // reports as failed stops the script.
                 return answerAlert(static_cast<int>(n));
               });
  s.addCommand("suspend", "suspend   send the app to the background: game time stands still and no touch reaches it",
               [](const std::vector<std::string>& args, const std::string&) {
                 if (!args.empty()) return std::string("suspend: takes no arguments");
                 raiseSystemEvent(SystemEventType::ApplicationSuspend);
                 return std::string();
               });
  s.addCommand("resume", "resume   bring the app back from the background: the game goes on where it stood",
               [](const std::vector<std::string>& args, const std::string&) {
                 if (!args.empty()) return std::string("resume: takes no arguments");
                 raiseSystemEvent(SystemEventType::ApplicationResume);
                 return std::string();
               });
  s.addCommand("notify", "notify local|remote TEXT   a notification arrives",
               [](const std::vector<std::string>& args, const std::string& rest) {
                 if (args.empty() || (args[0] != "local" && args[0] != "remote"))
                   return std::string("notify: expected local or remote, then the text");
                 // The text is the rest of the line after the kind word.
                 std::string text = rest;
                 // rest begins with the kind word, so the first match is that word, even if the
                 // text repeats it. "local  Hi local" leaves "Hi local": the blanks after the kind
                 // word go, those inside the text stay. A line with no text delivers an empty
                 // alert.
                 auto pos = text.find(args[0]);
                 if (pos != std::string::npos) text = text.substr(pos + args[0].size());
                 while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.erase(0, 1);
                 NotificationEvent e;
                 e.type = args[0];
                 e.alert = text;
                 // Taken at delivery, so a notify line between suspend and resume arrives as
                 // "inactive".
                 e.applicationState = appSuspended() ? "inactive" : "active";
                 deliverNotification(e);
                 return std::string();
               });
  s.addCommand("store-next", "store-next purchased|cancelled|failed|restored   outcome of the next purchase",
               [](const std::vector<std::string>& args, const std::string&) {
                 // The word count is tested first, so args[0] is read only when it exists. The
                 // store itself decides which outcome words it knows.
                 if (args.size() != 1 || !store().queueOutcome(args[0]))
                   return std::string("store-next: expected purchased, cancelled, failed or restored");
                 return std::string();
               });
}

}  // namespace

void registerServiceOptions() {
  // Lasts for the whole process and is not cleared by resetServices, so the options and script
  // lines are registered once however many runtimes follow.
  static bool done = false;
  if (done) return;
  done = true;
  registerOptions();
  registerScriptLines();
}

// Resets the modules' state only. The callbacks in hooks() stay, and each goes into the new
// runtime when its module next calls serviceFrameHook.
void resetServices() {
  detail::resetNative();
  detail::resetDevice();
  detail::resetLifecycle();
  detail::resetNotifications();
  detail::resetStore();
  detail::resetAds();
  detail::resetGameNetwork();
  detail::resetInstallTracking();
  detail::resetNetwork();
}

}  // namespace pv
