/*
 * Simulates the game network: a call adds a line to a shared record, builds its result from the
 * success switch and posts it to the callback instead of calling back directly. Login also needs a
 * provider name stored by an earlier init, and the reset empties that name along with the record.
 */
#include "platform/gamenetwork.h"

#include "platform/runtime.h"
#include "platform/services.h"

namespace pv {
namespace {

bool gSucceeds = true;
std::string gProvider;
std::vector<std::string> gCalls;

void answer(std::function<void(const GameNetworkResult&)> cb, GameNetworkResult r) {
  if (!cb) return;
  // Posted under the caller's owner, so a scene removed meanwhile never hears back.
  rt().post([cb = std::move(cb), r = std::move(r)] { cb(r); }, currentOwner());
}

}  // namespace

void gameNetworkInit(const std::string& provider, std::function<void(const GameNetworkResult&)> callback) {
  gCalls.push_back("init " + provider);
  // Stored even when init reports an error, so with the switch off a later login says "Sign-in
  // failed." and not that the network is not set up.
  gProvider = provider;
  GameNetworkResult r;
  r.type = "init";
  r.provider = provider;
  r.isError = !gSucceeds;
  if (r.isError) r.errorMessage = "The game network could not be reached.";
  answer(std::move(callback), std::move(r));
}

void gameNetworkLogin(bool userInitiated, std::function<void(const GameNetworkResult&)> callback) {
  gCalls.push_back(userInitiated ? "login userInitiated" : "login");
  GameNetworkResult r;
  r.type = "login";
  r.provider = gProvider;
  r.isError = !gSucceeds || gProvider.empty();
  if (r.isError) r.errorMessage = gProvider.empty() ? "The game network is not set up." : "Sign-in failed.";
  answer(std::move(callback), std::move(r));
}

void setGameNetworkSucceeds(bool ok) { gSucceeds = ok; }

const std::vector<std::string>& gameNetworkCalls() { return gCalls; }

namespace detail {
void resetGameNetwork() {
  gSucceeds = true;
  gProvider.clear();
  gCalls.clear();
}
}  // namespace detail

}  // namespace pv
