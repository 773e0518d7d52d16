// The active screen described for assistive technology: its buttons by name, the board as three
// pegs named with their disks, actions coming back, and what is announced.
#include <string>

#include "app/CZorvanDlg.h"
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

std::u16string ButtonName(int id) {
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
      return spoken::Level(id - kFirstLevelId + CZorvanDlg::kFewestDisks);
  }
}

}  // namespace

int CZorvanDlg::AccessibleIdOf(const ATControl* control) const {
  if (control == m_pCloseButton.get()) return kCloseId;
  if (control == m_pBackButton.get()) return kBackId;
  if (control == m_pAutoSolveButton.get()) return kAutoSolveId;
  if (control == m_pNewGameButton.get()) return kNewGameId;
  if (control == m_pInfoButton.get()) return kInfoId;
  if (control == m_pQuitButton.get()) return kQuitId;
  if (control == m_pBoard.get()) return kBoardId;
  for (int i = 0; i < kLevelCount; ++i) {
    if (control == m_pLevelButtons[static_cast<size_t>(i)].get()) return kFirstLevelId + i;
  }
  return 0;
}

ATControl* CZorvanDlg::ControlOfAccessibleId(int id) const {
  for (ATControl* stop : m_Focus.Stops()) {
    if (AccessibleIdOf(stop) == id) return stop;
  }
  return nullptr;
}

std::vector<AccessibleNode> CZorvanDlg::DescribeAccessible() const {
  std::vector<AccessibleNode> nodes;
  if (m_pActiveScreen == nullptr) return nodes;
  // A screen reader follows the focus from the moment a screen shows, drawn or not.
  const ATControl* focused = m_Focus.Target();
  for (const ATControl* stop : m_Focus.Stops()) {
    if (stop == m_pBoard.get()) {
      nodes.push_back(DescribeBoard());
      continue;
    }
    AccessibleNode button;
    button.id = AccessibleIdOf(stop);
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

AccessibleNode CZorvanDlg::DescribeBoard() const {
  const ZorvanContainer& board = *m_pBoard;
  AccessibleNode panel;
  panel.id = kBoardId;
  panel.role = AccessibleRole::Panel;
  panel.name = spoken::Board();
  panel.rect = board.AbsoluteRect();
  const bool boardFocused = m_Focus.Target() == &board;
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

void CZorvanDlg::OnAccessibleAction(int id) {
  // A screen reader's action moves on as a key does: the next screen's focus shows at once.
  if (!m_KeyboardLast) {
    m_KeyboardLast = true;
    RefreshLooks();
  }
  if (id >= kFirstPegId && id < kFirstPegId + kPegCount && OnGameScreen()) {
    // A peg's action is what choosing it and pressing Space do.
    m_pBoard->ChoosePeg(id - kFirstPegId);
    LiftOrDropOnBoard();
  } else if (ATControl* control = ControlOfAccessibleId(id);
             control != nullptr && control != m_pBoard.get()) {
    Activate(control);
  }
  SceneChanged();
}

void CZorvanDlg::Report(const Outcome& outcome) {
  for (const std::u16string& said : Commentary(outcome, *m_pBoard)) m_pHost->Announce(said);
  // Said already, in the outcome's own words.
  if (outcome.kind == Outcome::Kind::AlreadySolved) m_BoardWasSolved = true;
  SceneChanged();
}

void CZorvanDlg::SceneChanged() {
  const bool solved = m_pBoard->IsSolved();
  if (solved && !m_BoardWasSolved && OnGameScreen()) {
    const int32_t disks = m_pBoard->State->DiskCount;
    m_pHost->Announce(spoken::Solved(m_pBoard->MovesMade(), (int32_t{1} << disks) - 1));
  }
  m_BoardWasSolved = solved;
  m_pHost->AccessibleTreeChanged();
}
