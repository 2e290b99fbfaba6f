#pragma once
// Device information: the platform the game believes it runs on and the app store it targets.
// Chosen by --platform desktop|ios|android and --store none|apple|google.

#include <string>

namespace pv {

enum class PlatformKind { Desktop, Ios, Android };

// "iPhone OS", "Android", or the desktop's own name ("Linux", "Mac OS X", "Windows"...).
std::string platformName();
PlatformKind platformKind();
// "apple", "google" or "none".
std::string targetStore();

// Setters behind the options; also for tests. Unknown names give false and change nothing.
bool setPlatform(const std::string& name);     // "desktop", "ios", "android"
bool setTargetStore(const std::string& name);  // "none", "apple", "google"

}  // namespace pv
