// Private to the platform layer: logical pixels at any scale Windows gives, dpi device pixels for
// every 96 logical ones. Each edge rounds on its own to the nearer device edge, so shapes that
// share an edge share it in device pixels too and nothing is blended across it.
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

constexpr int kLogicalDpi = 96;

constexpr int64_t FloorDivide(int64_t value, int64_t by) {
  const int64_t quotient = value / by;
  return quotient * by > value ? quotient - 1 : quotient;
}

// The device edge of a logical edge, a half rounding up.
constexpr int64_t DeviceEdge(int64_t logical, int dpi) {
  return FloorDivide(logical * dpi + kLogicalDpi / 2, kLogicalDpi);
}

// The logical pixel a device pixel lies in: the last whose device edge is at or before it.
constexpr int64_t LogicalPixelOf(int64_t device, int dpi) {
  return FloorDivide(device * kLogicalDpi + kLogicalDpi / 2 - 1, dpi);
}

// A width such as a pen's in whole device pixels, never none.
constexpr int DeviceLength(int logical, int dpi) {
  return static_cast<int>(std::max<int64_t>(1, DeviceEdge(logical, dpi)));
}

}  // namespace platform
