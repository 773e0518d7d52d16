// The keyboard focus of one screen: its stops in reading order and the one focused, if any.
#pragma once

#include <cstddef>
#include <vector>

#include "scene/ATControl.h"

enum class FocusDirection { Left, Right, Up, Down };

class FocusChain {
 public:
  // The stops are borrowed; setting them leaves no stop focused.
  void SetStops(std::vector<ATControl*> stops);
  const std::vector<ATControl*>& Stops() const { return stops_; }

  // Null while no stop is focused: focus shows only once a key asks for it.
  ATControl* Focused() const { return focused_ < stops_.size() ? stops_[focused_] : nullptr; }
  // A control that is not a stop leaves no stop focused.
  void Focus(const ATControl* stop);
  void Clear() { focused_ = kNone; }

  // Tab and Shift+Tab: the next or previous stop, round the ends; from no stop, the first or
  // the last.
  void Next();
  void Previous();
  // The nearest stop whose centre lies that way within a cone twice as wide as it is deep;
  // from no stop, the first. Nothing that way keeps the focus where it is.
  void Move(FocusDirection direction);

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  std::vector<ATControl*> stops_;
  size_t focused_ = kNone;
};
