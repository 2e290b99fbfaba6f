// The pantovia executable: registers options and hands over to the platform shell.
#include "platform/app.h"

int main(int argc, char** argv) {
  pv::registerPlatformOptions();
  return pv::runApp(argc, argv, [] {});
}
