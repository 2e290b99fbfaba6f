/*
 * Calls on the store work out their answer at once but hand it over through the runtime's event
 * loop, posted under the owner saved by init. Purchases, consumes and restores build a transaction
 * and pass it to deliver, which wraps it in a guard shared with the posted callback. If that
 * callback is destroyed unrun, the guard puts a purchased transaction on a list kept outside the
 * store, and the next successful init empties that list into its new listener.
 */
#include "platform/store.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/chrome.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace pv {
namespace {

// Lives beside the store so that a posted delivery which never runs (its owner was removed first)
// can hand its transaction back for the next init without touching a destroyed store.
struct Redelivery {
  std::vector<StoreTransaction> undelivered;
};
std::shared_ptr<Redelivery>& redelivery() {
  static auto r = std::make_shared<Redelivery>();
  return r;
}

// Captured by a posted delivery: when the post is dropped unrun, the transaction goes back.
struct DeliveryGuard {
  // Only the "purchased" state is handed back; a lost cancelled, failed, consumed or restored
  // event is simply gone.
  StoreTransaction t;
  // Weak, so a guard destroyed after the list itself, as can happen at program exit, does nothing.
  std::weak_ptr<Redelivery> back;
  bool ran = false;
  ~DeliveryGuard() {
    if (ran || t.state != "purchased") return;
    if (auto b = back.lock()) b->undelivered.push_back(t);
  }
};

// Indexed by the product's trailing number minus one; the clamp in simulatedPrice must match this
// length.
const double kPrices[] = {0.99, 2.99, 4.99, 9.99, 19.99, 49.99, 99.99};

}  // namespace

// An unsupported name is still logged in calls_, but leaves an earlier setup untouched. Listener
// and owner must be set before the redelivery loop, because deliver reads both.
bool Store::init(const std::string& storeName, TransactionListener listener) {
  calls_.push_back("init " + storeName);
  if (storeName != "apple" && storeName != "google") return false;
  active_ = true;
  name_ = storeName;
  listener_ = std::move(listener);
  owner_ = currentOwner();
  // Purchases made before (whose listener went away unheard) reach the new listener.
  auto back = std::move(redelivery()->undelivered);
  // The list is emptied before delivering, since with a null listener deliver puts each purchase
  // straight back on it.
  redelivery()->undelivered.clear();
  for (auto& t : back) deliver(t);
  return true;
}

bool Store::canLoadProducts() const { return active_ && !offline_; }

bool Store::canMakePurchases() const { return active_ && purchasesEnabled_ && !offline_; }

// Scans back over the trailing digits: "x.iap3" gives n = 3 and "$4.99", "x.iap12" is clamped to 7
// and gives "$99.99", and an id without trailing digits counts as 1, "$0.99".
std::string Store::simulatedPrice(const std::string& productId, double* value) {
  size_t end = productId.size(), start = end;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(productId[start - 1]))) --start;
  int n = start < end ? std::atoi(productId.c_str() + start) : 1;
  n = std::clamp(n, 1, 7);
  double v = kPrices[n - 1];
  if (value) *value = v;
  char buf[32];
  std::snprintf(buf, sizeof buf, "$%.2f", v);
  return buf;
}

// While the store is inactive or offline every id comes back as invalid, so the callback still
// gets an answer. Repeated ids are answered repeatedly.
void Store::loadProducts(const std::vector<std::string>& ids, ProductsCallback callback) {
  calls_.push_back("loadProducts " + std::to_string(ids.size()));
  ProductsEvent ev;
  for (const auto& id : ids) {
    bool known =
        active_ && !offline_ && (!catalog_ || std::find(catalog_->begin(), catalog_->end(), id) != catalog_->end());
    if (!known) {
      ev.invalidProducts.push_back(id);
      continue;
    }
    StoreProduct p;
    p.productIdentifier = id;
    p.localizedPrice = simulatedPrice(id, &p.price);
    p.title = productTitle(id);
    p.description = "Simulated product " + id;
    ev.products.push_back(std::move(p));
  }
  if (!callback) return;
  rt().post([cb = std::move(callback), ev = std::move(ev)] { cb(ev); }, owner_);
}

void Store::purchase(const std::vector<std::string>& productIds) {
  for (const auto& id : productIds) purchase(id);
}

void Store::purchase(const std::string& productId) {
  calls_.push_back("purchase " + productId);
  // A refused purchase returns before the queue is read, so the queued outcome stays for the next
  // one.
  if (!canMakePurchases()) {
    complete(productId, "failed");
    return;
  }
  // With an empty queue a purchase succeeds. The outcome is taken before the sheet appears, so
  // pressing Cancel uses it up too.
  std::string outcome = "purchased";
  if (!queue_.empty()) {
    outcome = queue_.front();
    queue_.erase(queue_.begin());
  }
  if (rt().headless) {
    complete(productId, outcome);
    return;
  }
  // In the window a person chooses: Buy gives the queued outcome, Cancel cancels.
  std::string msg =
      "Buy " + productTitle(productId) + " for " + simulatedPrice(productId) + "?\n(Simulated store: nothing is charged.)";
  // Buttons count from 1, so any answer other than Buy cancels.
  showAlert("Confirm Your In-App Purchase", msg, {"Buy", "Cancel"},
            [this, productId, outcome](int b) { complete(productId, b == 1 ? outcome : "cancelled"); });
}

void Store::setProductTitle(const std::string& productId, const std::string& title) {
  for (auto& [id, t] : titles_)
    if (id == productId) {
      t = title;
      return;
    }
  titles_.emplace_back(productId, title);
}

std::string Store::productTitle(const std::string& productId) const {
  for (const auto& [id, t] : titles_)
    if (id == productId) return t;
  return productId;
}

void Store::complete(const std::string& productId, const std::string& outcome) {
  StoreTransaction t;
  t.state = outcome;
  t.productIdentifier = productId;
  // One counter serves purchases, consumes and restores, so restoring the product bought as
  // "sim-1" gives it a new identifier such as "sim-2".
  t.identifier = "sim-" + std::to_string(++serial_);
  t.receipt = "simulated-receipt-" + t.identifier;
  t.date = formatDate(rt().clock, "%Y-%m-%d %H:%M:%S", true);
  if (outcome == "failed") {
    // Asking again tells a refused purchase from a queued failure.
    t.errorType = canMakePurchases() ? "paymentFailed" : "paymentNotAllowed";
    t.errorString = canMakePurchases() ? "The payment could not be completed" : "Purchases are not allowed";
  }
  if (outcome == "purchased" || outcome == "restored") {
    // Kept free of duplicates, so restore sends one event per product however often it was bought.
    if (std::find(owned_.begin(), owned_.end(), productId) == owned_.end()) owned_.push_back(productId);
  }
  deliver(t);
}

void Store::deliver(const StoreTransaction& t) {
  // Created before the listener check so that the early return destroys it and triggers the
  // hand-back.
  auto guard = std::make_shared<DeliveryGuard>();
  guard->t = t;
  guard->back = redelivery();
  if (!listener_) return;  // the guard hands a purchase back for the next init
  rt().post(
      [guard, listener = listener_] {
        // Set before the call, so a transaction counts as delivered once its listener starts. The
        // listener is a copy: a later init does not redirect events already posted.
        guard->ran = true;
        listener(guard->t);
      },
      owner_);
}

void Store::finishTransaction(const StoreTransaction& t) {
  calls_.push_back("finishTransaction " + t.productIdentifier);
}

// Each id is handled separately: consuming an owned id twice in one call gives "consumed", then
// "failed" with itemNotOwned.
void Store::consumePurchase(const std::vector<std::string>& productIds) {
  for (const auto& id : productIds) {
    calls_.push_back("consume " + id);
    auto it = std::find(owned_.begin(), owned_.end(), id);
    StoreTransaction t;
    t.productIdentifier = id;
    t.identifier = "sim-" + std::to_string(++serial_);
    t.date = formatDate(rt().clock, "%Y-%m-%d %H:%M:%S", true);
    if (it != owned_.end()) {
      owned_.erase(it);
      t.state = "consumed";
    } else {
      t.state = "failed";
      t.errorType = "itemNotOwned";
      t.errorString = "The product is not owned";
    }
    deliver(t);
  }
}

void Store::restore() {
  calls_.push_back("restore");
  for (const auto& id : owned_) {
    StoreTransaction t;
    t.state = "restored";
    t.productIdentifier = id;
    t.identifier = "sim-" + std::to_string(++serial_);
    t.receipt = "simulated-receipt-" + t.identifier;
    t.date = formatDate(rt().clock, "%Y-%m-%d %H:%M:%S", true);
    deliver(t);
  }
}

// "consumed" is refused as well, as it is not an outcome of a purchase.
bool Store::queueOutcome(const std::string& state) {
  if (state != "purchased" && state != "cancelled" && state != "failed" && state != "restored") return false;
  queue_.push_back(state);
  return true;
}

Store& store() {
  static Store s;
  return s;
}

namespace detail {
void resetStore() {
  // Assigns over the same static object, so references from store() and the pointer held by an
  // open purchase sheet stay valid. The redelivery list is not a member and has to be cleared
  // separately.
  store() = Store{};
  redelivery()->undelivered.clear();
}
}  // namespace detail

}  // namespace pv
