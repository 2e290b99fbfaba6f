#pragma once
// The social network's install tracking, simulated: the report is recorded and answered by nothing.

#include <string>
#include <vector>

namespace pv {

// Tells the tracking that the app was installed, with the app's id at the network.
void reportInstall(const std::string& appId);
// App ids reported so far in this run.
const std::vector<std::string>& installReports();

}  // namespace pv
