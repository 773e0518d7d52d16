// The description of the active screen and its ids behind AccessibleScene.h.
#include "app/AccessibleScene.h"

#include <string>
#include <utility>

#include "app/Commentary.h"
#include "app/SpokenTexts.h"

namespace {

using platform::AccessibleNode;
using platform::AccessibleRole;

// The board and its pegs and hand first; the buttons follow in their table's order.
enum AccessibleId : int {
  kBoardId = 1,
  kFirstPegId,
  kHandId = kFirstPegId + kPegCount,
  kFirstButtonId = 10,
};

}  // namespace

int AccessibleScene::IdOf(const SceneButton& button) {
  return kFirstButtonId + static_cast<int>(&button - SceneButtons().data());
}

int AccessibleScene::IdOf(const ATControl* control) const {
  if (control == parts_->m_pBoard.get()) return kBoardId;
  const SceneButton* button = FindButton(*parts_, control);
  return button != nullptr ? IdOf(*button) : 0;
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
    if (stop == parts_->m_pBoard.get()) {
      nodes.push_back(DescribeBoard(focus));
      continue;
    }
    // Every stop but the board is a button of the table.
    const SceneButton& row = *FindButton(*parts_, stop);
    AccessibleNode button;
    button.id = IdOf(row);
    button.role = AccessibleRole::PushButton;
    button.name = row.SpokenName();
    button.rect = stop->AbsoluteRect();
    button.focusable = true;
    button.focused = stop == focused;
    button.activatable = true;
    nodes.push_back(std::move(button));
  }
  return nodes;
}

AccessibleNode AccessibleScene::DescribeBoard(const FocusChain& focus) const {
  const ZorvanContainer& board = *parts_->m_pBoard;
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
    hand.rect = board.DraggedDisk()->AbsoluteRect();
    panel.children.push_back(std::move(hand));
  }
  return panel;
}
