// Double clicks by button, time and distance from the first press.
#include "platform/DoubleClick.h"

#include <cstdlib>

namespace platform {

bool DoubleClick::IsSecondPress(const RawPointer& press) {
  const bool second = first_.has_value() && first_->button == press.button &&
                      // Unsigned, so that the clock's wrap-around still measures the gap.
                      press.timeMs - first_->timeMs <= settings_.timeMs &&
                      std::abs(press.root.x - first_->root.x) <= settings_.distance &&
                      std::abs(press.root.y - first_->root.y) <= settings_.distance;
  if (second) {
    first_.reset();
  } else {
    first_ = Press{press.button, press.timeMs, press.root};
  }
  return second;
}

}  // namespace platform
