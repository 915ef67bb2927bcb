#pragma once

#include <array>
#include <string_view>

namespace sorrelwick {

enum class AdKind { Splash, Banner, Native, HalfInterstitial, FullScreen, Rewarded };

inline constexpr std::array AdKinds{AdKind::Splash,           AdKind::Banner,     AdKind::Native,
                                    AdKind::HalfInterstitial, AdKind::FullScreen, AdKind::Rewarded};

/// One T for each kind of ad.
template <class T>
struct PerAdKind {
    std::array<T, AdKinds.size()> values{};

    constexpr T& operator[](AdKind kind) { return values[static_cast<std::size_t>(kind)]; }
    constexpr const T& operator[](AdKind kind) const { return values[static_cast<std::size_t>(kind)]; }
};

/// What the analytics events call each kind.
inline constexpr PerAdKind<std::string_view> AdFormatWords{
    {"splash", "banner", "native", "halfinterstitial", "fullscreen", "rewarded"}};

} // namespace sorrelwick
