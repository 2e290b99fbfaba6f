/*
 * Keeps the reported app ids in one list, in call order and with duplicates, until the reset
 * empties it.
 */
#include "platform/install_tracking.h"

#include "platform/log.h"
#include "platform/services.h"

namespace pv {
namespace {
std::vector<std::string> gReports;
}

void reportInstall(const std::string& appId) { gReports.push_back(appId); }

const std::vector<std::string>& installReports() { return gReports; }

namespace detail {
void resetInstallTracking() { gReports.clear(); }
}  // namespace detail

}  // namespace pv
