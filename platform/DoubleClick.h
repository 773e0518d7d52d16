// Tells a double click's second press from a plain press.
#pragma once

#include <optional>

#include "platform/RawInput.h"

namespace platform {

class DoubleClick {
 public:
  explicit DoubleClick(DoubleClickSettings settings) : settings_(settings) {}

  void SetSettings(DoubleClickSettings settings) { settings_ = settings; }
  // True when press completes a double click; a third press then starts afresh.
  bool IsSecondPress(const RawPointer& press);

 private:
  struct Press {
    PointerButton button;
    uint32_t timeMs;
    Point root;
  };

  DoubleClickSettings settings_;
  std::optional<Press> first_;
};

}  // namespace platform
