#pragma once
// The in-app purchase service, simulated in-process behind the interface of a phone's app store.
//
// Every answer (product list, transaction event) is posted to the event loop under the owner that
// was current when init() ran (the shop's scene): it never arrives inside the call that caused it,
// and an answer whose owner was removed meanwhile is dropped. A purchased transaction that no
// listener received stays unfinished and is delivered again at the next init(), as app stores do.
//
// Outcomes are chosen by settings: which product ids the store knows (--store-catalog), whether
// purchases can be made (--store-purchases), offline (--offline: no products), and a queue of
// outcomes for the next purchases (`store-next purchased|cancelled|failed|restored`). In the window
// a purchase first shows a simple confirmation sheet (Buy / Cancel); headless it answers at once.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pv {

// A product of the store's answer.
struct StoreProduct {
  std::string productIdentifier;
  std::string title;
  std::string description;
  // Price text as the store shows it to the player, e.g. "$0.99".
  std::string localizedPrice;
  double price = 0;
};

struct ProductsEvent {
  std::vector<StoreProduct> products;
  // Requested ids the store does not know.
  std::vector<std::string> invalidProducts;
};

// "purchased", "restored", "consumed", "cancelled", "failed".
struct StoreTransaction {
  std::string state;
  std::string productIdentifier;
  // Set when state is "failed".
  std::string errorType;
  std::string errorString;
  std::string receipt;
  std::string identifier;
  std::string date;
};

class Store {
 public:
  using TransactionListener = std::function<void(const StoreTransaction&)>;
  using ProductsCallback = std::function<void(const ProductsEvent&)>;

  // Sets the service up for "apple" or "google" with the listener that receives every transaction
  // event from now on (replacing an earlier one). False, and nothing set up, for another name.
  bool init(const std::string& storeName, TransactionListener listener);
  bool isActive() const { return active_; }
  const std::string& storeName() const { return name_; }
  bool canLoadProducts() const;
  bool canMakePurchases() const;
  // Requests products; the callback runs once, later, with the known ones in the order asked.
  void loadProducts(const std::vector<std::string>& ids, ProductsCallback callback);
  // Starts a purchase; its outcome reaches the transaction listener later.
  void purchase(const std::string& productId);
  void purchase(const std::vector<std::string>& productIds);
  // Marks a transaction done ("apple"): it is not delivered again.
  void finishTransaction(const StoreTransaction& t);
  // Consumes bought products ("google"): each gives a "consumed" event later.
  void consumePurchase(const std::vector<std::string>& productIds);
  // Delivers a "restored" event for every product bought and not consumed in this run.
  void restore();

  // Settings of the simulation.
  // Known ids; std::nullopt: every requested id is valid. An empty list: the store knows none.
  void setCatalog(std::optional<std::vector<std::string>> ids) { catalog_ = std::move(ids); }
  void setPurchasesEnabled(bool on) { purchasesEnabled_ = on; }
  void setOffline(bool on) { offline_ = on; }
  // Appends the outcome of a later purchase: "purchased", "cancelled", "failed", "restored".
  bool queueOutcome(const std::string& state);
  // The simulated price of a product id (by its trailing number), e.g. "$0.99".
  static std::string simulatedPrice(const std::string& productId, double* value = nullptr);
  // The name a product shows to the buyer (as a store listing gives it), e.g. "2,500 coins". The
  // products' answer and the purchase sheet use it; without one a product is named by its id.
  void setProductTitle(const std::string& productId, const std::string& title);
  std::string productTitle(const std::string& productId) const;

  // Every call made on the service, e.g. "init apple", "loadProducts 7", "purchase x.iap1",
  // "finishTransaction x.iap1", "consume x.iap1": for tests and the console.
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  void deliver(const StoreTransaction& t);
  void complete(const std::string& productId, const std::string& outcome);
  bool active_ = false;
  std::string name_;
  TransactionListener listener_;
  std::uint64_t owner_ = 0;
  std::optional<std::vector<std::string>> catalog_;
  bool purchasesEnabled_ = true, offline_ = false;
  std::vector<std::string> queue_;
  std::vector<StoreTransaction> unfinished_;
  std::vector<std::string> owned_;
  std::vector<std::string> calls_;
  std::vector<std::pair<std::string, std::string>> titles_;
  int serial_ = 0;
};

// The program's purchase service.
Store& store();

}  // namespace pv
