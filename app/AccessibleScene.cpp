// The description of the active screen and its ids behind AccessibleScene.h.
#include "app/AccessibleScene.h"

#include <string>
#include <utility>

#include "app/Commentary.h"
#include "app/SpokenTexts.h"

namespace {

using platform::AccessibleNode;
using platform::AccessibleRole;

// Ids of the controls without a list of their own; the level buttons and pegs follow on.
enum AccessibleId : int {
  kCloseId = 1,
  kBackId,
  kAutoSolveId,
  kNewGameId,
  kInfoId,
  kQuitId,
  kBoardId,
  kFirstPegId = 10,
  kHandId = kFirstPegId + kPegCount,
  kFirstLevelId = 20,
};

}  // namespace

std::u16string AccessibleScene::ButtonName(int id) const {
  switch (id) {
    case kCloseId:
      return spoken::Close();
    case kBackId:
      return spoken::BackToMenu();
    case kAutoSolveId:
      return spoken::AutoSolve();
    case kNewGameId:
      return spoken::NewGame();
    case kInfoId:
      return spoken::Info();
    case kQuitId:
      return spoken::Quit();
    default:
      return spoken::Level(id - kFirstLevelId + controls_.firstLevelDisks);
  }
}

int AccessibleScene::IdOf(const ATControl* control) const {
  const Controls& c = controls_;
  if (control == c.close) return kCloseId;
  if (control == c.back) return kBackId;
  if (control == c.autoSolve) return kAutoSolveId;
  if (control == c.newGame) return kNewGameId;
  if (control == c.info) return kInfoId;
  if (control == c.quit) return kQuitId;
  if (control == c.board) return kBoardId;
  for (size_t i = 0; i < c.levels.size(); ++i) {
    if (control == c.levels[i]) return kFirstLevelId + static_cast<int>(i);
  }
  return 0;
}

ATControl* AccessibleScene::ControlOf(int id, const FocusChain& focus) const {
  for (ATControl* stop : focus.Stops()) {
    if (IdOf(stop) == id) return stop;
  }
  return nullptr;
}

int32_t AccessibleScene::PegOf(int id) {
  return id >= kFirstPegId && id < kFirstPegId + kPegCount ? id - kFirstPegId : -1;
}

std::vector<AccessibleNode> AccessibleScene::Describe(const FocusChain& focus) const {
  std::vector<AccessibleNode> nodes;
  // A screen reader follows the focus from the moment a screen shows, drawn or not.
  const ATControl* focused = focus.Target();
  for (const ATControl* stop : focus.Stops()) {
    if (stop == controls_.board) {
      nodes.push_back(DescribeBoard(focus));
      continue;
    }
    AccessibleNode button;
    button.id = IdOf(stop);
    button.role = AccessibleRole::PushButton;
    button.name = ButtonName(button.id);
    button.rect = stop->AbsoluteRect();
    button.focusable = true;
    button.focused = stop == focused;
    button.activatable = true;
    nodes.push_back(std::move(button));
  }
  return nodes;
}

AccessibleNode AccessibleScene::DescribeBoard(const FocusChain& focus) const {
  const ZorvanContainer& board = *controls_.board;
  AccessibleNode panel;
  panel.id = kBoardId;
  panel.role = AccessibleRole::Panel;
  panel.name = spoken::Board();
  panel.rect = board.AbsoluteRect();
  const bool boardFocused = focus.Target() == &board;
  const int32_t columnWidth = (board.Right - board.Left) / kPegCount;
  for (int32_t peg = 0; peg < kPegCount; ++peg) {
    AccessibleNode node;
    node.id = kFirstPegId + peg;
    node.role = AccessibleRole::ListItem;
    node.name = PegName(board, peg);
    const Rect area = panel.rect;
    node.rect = Rect{area.left + peg * columnWidth, area.top, area.left + (peg + 1) * columnWidth,
                     area.bottom};
    node.focusable = true;
    node.focused = boardFocused && peg == board.KeyPeg();
    node.activatable = true;
    panel.children.push_back(std::move(node));
  }
  // The disk in hand from the press or the lift on, where it is drawn.
  if (!board.InHand().Empty()) {
    AccessibleNode hand;
    hand.id = kHandId;
    hand.role = AccessibleRole::ListItem;
    hand.name = HandName(board);
    hand.rect = board.InHand().DraggedDisk->AbsoluteRect();
    panel.children.push_back(std::move(hand));
  }
  return panel;
}
