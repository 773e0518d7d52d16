// The keyboard focus of one screen: its stops in reading order, the one focused, if any, and
// whether the focus shows yet.
#pragma once

#include <cstddef>
#include <vector>

#include "scene/ATControl.h"

enum class FocusDirection { Left, Right, Up, Down };

class FocusChain {
 public:
  // The stops are borrowed; setting them leaves no stop focused. The arrows never reach the
  // tab-only stop.
  void SetStops(std::vector<ATControl*> stops, const ATControl* tabOnly = nullptr);
  const std::vector<ATControl*>& Stops() const { return stops_; }

  // The focused stop while its focus shows; null before that or with none focused.
  ATControl* Focused() const { return shown_ ? Target() : nullptr; }
  // The focused stop, shown or not: where a screen reader's focus is.
  ATControl* Target() const { return focused_ < stops_.size() ? stops_[focused_] : nullptr; }
  bool Hidden() const { return !shown_ && Target() != nullptr; }
  // A control that is not a stop leaves no stop focused. A hidden focus waits for Reveal.
  void Focus(const ATControl* stop, bool shown = true);
  void Reveal() { shown_ = true; }

  // Tab and Shift+Tab: the next or previous stop, round the ends; from no stop, the first or
  // the last.
  void Next();
  void Previous();
  // The nearest stop whose centre lies that way within a cone twice as wide as it is deep;
  // from no stop, the first. Nothing that way keeps the focus where it is.
  // Each of the three shows the focus.
  void Move(FocusDirection direction);

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  std::vector<ATControl*> stops_;
  const ATControl* tabOnly_ = nullptr;
  size_t focused_ = kNone;
  bool shown_ = true;
};
