// The active screen described for assistive technology: its buttons by their visible text, the
// board as three pegs named with their disks, actions coming back, and what is announced.
#include <string>

#include "app/CZorvanDlg.h"
#include "app/Resources.h"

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
  kFirstLevelId = 20,
};

// Runs of spaces lay the text out on the button; read aloud, one is enough.
std::u16string Spoken(const std::u16string& text) {
  std::u16string spoken;
  for (char16_t c : text) {
    if (c == u' ' && (spoken.empty() || spoken.back() == u' ')) continue;
    spoken += c;
  }
  while (!spoken.empty() && spoken.back() == u' ') spoken.pop_back();
  return spoken;
}

std::u16string Number(int32_t number) {
  std::u16string text;
  for (char c : std::to_string(number)) text += static_cast<char16_t>(c);
  return text;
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
  const ATControl* focused = m_Focus.Focused();
  for (const ATControl* stop : m_Focus.Stops()) {
    if (stop == m_pBoard.get()) {
      nodes.push_back(DescribeBoard());
      continue;
    }
    AccessibleNode button;
    button.id = AccessibleIdOf(stop);
    button.role = AccessibleRole::PushButton;
    button.name = stop == m_pCloseButton.get()       ? kCloseButtonName
                  : stop == m_pAutoSolveButton.get() ? kAutoSolveButtonName
                                                     : Spoken(stop->Text);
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
  panel.name = kBoardName;
  if (board.HeldDisk() != nullptr)
    panel.name += kHoldingPrefix + Number(board.State->TopDisk(board.HeldFromPeg()));
  panel.rect = board.AbsoluteRect();
  const bool boardFocused = m_Focus.Focused() == &board;
  const int32_t columnWidth = (board.Right - board.Left) / kPegCount;
  for (int32_t peg = 0; peg < kPegCount; ++peg) {
    AccessibleNode node;
    node.id = kFirstPegId + peg;
    node.role = AccessibleRole::ListItem;
    node.name = kPegNamePrefix + Number(peg + 1) + u":";
    // From the bottom; a lifted disk is in the hand, not on its peg.
    const auto& slots = board.State->Pegs[static_cast<size_t>(peg)];
    size_t standing = 0;
    while (standing < slots.size() && slots[standing] != 0) ++standing;
    if (board.HeldDisk() != nullptr && peg == board.HeldFromPeg()) --standing;
    for (size_t slot = 0; slot < standing; ++slot) node.name += u" " + Number(slots[slot]);
    if (standing == 0) node.name += u" " + std::u16string(kEmptyPeg);
    const Rect area = panel.rect;
    node.rect = Rect{area.left + peg * columnWidth, area.top, area.left + (peg + 1) * columnWidth,
                     area.bottom};
    node.focusable = true;
    node.focused = boardFocused && peg == board.KeyPeg();
    node.activatable = true;
    panel.children.push_back(std::move(node));
  }
  return panel;
}

void CZorvanDlg::OnAccessibleAction(int id) {
  if (id >= kFirstPegId && id < kFirstPegId + kPegCount && m_pActiveScreen == m_pGameScreen.get()) {
    // A peg's action is what choosing it and pressing Space do.
    m_pBoard->ChoosePeg(id - kFirstPegId);
    LiftOrDropOnBoard();
  } else if (ATControl* control = ControlOfAccessibleId(id);
             control != nullptr && control != m_pBoard.get()) {
    Activate(control);
  }
  SceneChanged();
}

void CZorvanDlg::SceneChanged() {
  const bool solved = m_pBoard->IsSolved();
  if (solved && !m_BoardWasSolved && m_pActiveScreen == m_pGameScreen.get()) {
    m_pHost->Announce(kSaySolved);
  }
  m_BoardWasSolved = solved;
  m_pHost->AccessibleTreeChanged();
}
