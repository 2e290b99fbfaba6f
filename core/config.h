#pragma once
// The build configuration the platform is set up with: content area, scaling, frame rate, image
// variants and the notification kinds asked for on a phone.

#include <array>
#include <string_view>

namespace game::config {

// The content area as declared, in portrait terms; every layout uses it turned to landscape.
inline constexpr int kContentWidth = 320;
inline constexpr int kContentHeight = 480;
// Landscape size every screen lays out in.
inline constexpr int kLayoutWidth = kContentHeight;
inline constexpr int kLayoutHeight = kContentWidth;
// The whole content area shows, scaled evenly, centred on both axes, with bars where needed.
inline constexpr std::string_view kScale = "letterbox";
inline constexpr std::string_view kXAlign = "center";
inline constexpr std::string_view kYAlign = "center";
inline constexpr int kFps = 30;
// "name_2x.png" is the double-resolution variant of "name.png", drawn from content scale 2.
inline constexpr std::string_view kImageSuffix = "_2x";
inline constexpr float kImageSuffixScale = 2.0f;
// Notification kinds registered on iPhone.
inline constexpr std::array<std::string_view, 3> kNotificationTypes = {"badge", "sound", "alert"};

}  // namespace game::config
