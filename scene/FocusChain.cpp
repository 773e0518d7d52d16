// Moving the keyboard focus along a screen's stops, in order and by direction.
#include "scene/FocusChain.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

Point Centre(const ATControl& control) {
  const Rect r = control.AbsoluteRect();
  return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// How far the offset goes along the direction, and how far it strays across it.
std::pair<int32_t, int32_t> Along(FocusDirection direction, int32_t dx, int32_t dy) {
  switch (direction) {
    case FocusDirection::Left:
      return {-dx, dy};
    case FocusDirection::Right:
      return {dx, dy};
    case FocusDirection::Up:
      return {-dy, dx};
    case FocusDirection::Down:
      return {dy, dx};
  }
  return {0, 0};
}

}  // namespace

void FocusChain::SetStops(std::vector<ATControl*> stops, const ATControl* tabOnly) {
  stops_ = std::move(stops);
  tabOnly_ = tabOnly;
  focused_ = kNone;
  shown_ = true;
}

void FocusChain::Focus(const ATControl* stop, bool shown) {
  const auto found = std::find(stops_.begin(), stops_.end(), stop);
  focused_ = found == stops_.end() ? kNone : static_cast<size_t>(found - stops_.begin());
  shown_ = shown;
}

void FocusChain::Next() {
  if (stops_.empty()) return;
  focused_ = focused_ == kNone ? 0 : (focused_ + 1) % stops_.size();
  shown_ = true;
}

void FocusChain::Previous() {
  if (stops_.empty()) return;
  focused_ = focused_ == kNone || focused_ == 0 ? stops_.size() - 1 : focused_ - 1;
  shown_ = true;
}

void FocusChain::Move(FocusDirection direction) {
  if (stops_.empty()) return;
  shown_ = true;
  if (focused_ == kNone) {
    focused_ = 0;
    return;
  }
  const Point from = Centre(*stops_[focused_]);
  size_t best = kNone;
  int64_t bestScore = 0;
  for (size_t i = 0; i < stops_.size(); ++i) {
    const Point to = Centre(*stops_[i]);
    const auto [depth, stray] = Along(direction, to.x - from.x, to.y - from.y);
    if (i == focused_ || stops_[i] == tabOnly_ || depth <= 0 || std::abs(stray) > 2 * depth) {
      continue;
    }
    // Straying costs more than distance, so a stop in line wins over a nearer one beside it.
    const int64_t score = int64_t{depth} + 2 * int64_t{std::abs(stray)};
    if (best == kNone || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  if (best != kNone) focused_ = best;
}
