#pragma once
// The game network (leaderboards and sign-in of a phone platform), simulated and recorded.

#include <functional>
#include <string>
#include <vector>

namespace pv {

struct GameNetworkResult {
  // "init" or "login".
  std::string type;
  bool isError = false;
  std::string errorMessage;
  std::string provider;
};

// Sets the service up for a provider ("gamecenter", "google"); the callback gets the result later
// (posted). The outcome is chosen by --gamenetwork-result ok|fail.
void gameNetworkInit(const std::string& provider, std::function<void(const GameNetworkResult&)> callback = {});
// Sign-in request; userInitiated marks one started by the player. Callback optional, posted.
void gameNetworkLogin(bool userInitiated, std::function<void(const GameNetworkResult&)> callback = {});
void setGameNetworkSucceeds(bool ok);
// Calls so far: "init gamecenter", "login userInitiated" / "login".
const std::vector<std::string>& gameNetworkCalls();

}  // namespace pv
