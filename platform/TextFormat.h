// Layout flags for one line of text in a rectangle (the values of the classic format word).
#pragma once

#include <cstdint>

enum TextFormatFlags : uint32_t {
  kTextLeft = 0x00,
  kTextCenter = 0x01,
  kTextVCenter = 0x04,
  kTextSingleLine = 0x20,
};

constexpr uint32_t kTextDefaultFormat = kTextSingleLine | kTextVCenter | kTextCenter;
