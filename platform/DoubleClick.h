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
  // The last press started no double click: the next press is a first one.
  void Forget() { first_.reset(); }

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
