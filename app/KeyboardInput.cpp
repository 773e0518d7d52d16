// Playing without a mouse: the shortcuts, the keyboard focus on every screen with its hover look
// and ring, and the board's keys.
#include "app/CZorvanDlg.h"
#include "app/SpokenTexts.h"

namespace {

using platform::Key;
using platform::KeyPress;

// A one-pixel outline just inside rect.
void Outline(platform::DrawingContext& dc, const Rect& r, Colour colour) {
  dc.FillRect(Rect{r.left, r.top, r.right, r.top + 1}, colour);
  dc.FillRect(Rect{r.left, r.bottom - 1, r.right, r.bottom}, colour);
  dc.FillRect(Rect{r.left, r.top, r.left + 1, r.bottom}, colour);
  dc.FillRect(Rect{r.right - 1, r.top, r.right, r.bottom}, colour);
}

Rect Deflate(const Rect& r, int32_t by) {
  return Rect{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

}  // namespace

void CZorvanDlg::RevealForReaderAtFirstKey() {
  if (!m_FirstScreenUntouched) return;
  m_FirstScreenUntouched = false;
  if (m_pHost->ScreenReaderRunning()) m_Focus.Reveal();
}

void CZorvanDlg::OnKey(const KeyPress& key) {
  // A modifier alone, or a key the game has no use for, changes nothing, not even the looks:
  // Alt on its way to Alt+Space costs the window menu no repaint.
  if (key.key == Key::Other) return;
  RevealForReaderAtFirstKey();
  const bool wasKeyboard = m_KeyboardLast;
  m_KeyboardLast = true;
  if (!wasKeyboard) RefreshLooks();
  if (!DoShortcut(key)) {
    if (m_pActiveScreen == m_pGameScreen.get()) {
      DoBoardKey(key);
    } else {
      DoNavigationKey(key);
    }
  }
  SceneChanged();
}

bool CZorvanDlg::DoShortcut(const KeyPress& key) {
  if (key.key == Key::F1 && key.Only(0)) {
    Help();
  } else if (key.key == Key::N && key.Only(platform::kKeyControl)) {
    NewGame();
  } else if (key.key == Key::Q && key.Only(platform::kKeyControl)) {
    Quit();
  } else if (key.key == Key::Z && key.Only(platform::kKeyControl)) {
    Undo();
  } else {
    return false;
  }
  return true;
}

void CZorvanDlg::DoNavigationKey(const KeyPress& key) {
  ATControl* const before = m_Focus.Focused();
  const bool plain = key.Only(0);
  switch (key.key) {
    case Key::Tab:
      if (!plain && !key.Only(platform::kKeyShift)) return;
      if (RevealFocus()) return;
      if (plain) {
        m_Focus.Next();
      } else {
        m_Focus.Previous();
      }
      break;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
      if (!plain || RevealFocus()) return;
      m_Focus.Move(key.key == Key::Left    ? FocusDirection::Left
                   : key.key == Key::Right ? FocusDirection::Right
                   : key.key == Key::Up    ? FocusDirection::Up
                                           : FocusDirection::Down);
      break;
    case Key::Space:
      if (plain && !RevealFocus()) ActivateFocused();
      return;
    default:
      return;
  }
  FocusChanged(before);
}

bool CZorvanDlg::RevealFocus() {
  if (!m_Focus.Hidden()) return false;
  m_Focus.Reveal();
  FocusChanged(nullptr);
  return true;
}

void CZorvanDlg::DoBoardKey(const KeyPress& key) {
  if (!key.Only(0) && !(key.key == Key::Tab && key.Only(platform::kKeyShift))) return;
  ATControl* const before = m_Focus.Focused();
  ZorvanContainer& board = *m_pBoard;
  // The arrows and the peg keys belong to the board; the first of them only brings the focus
  // there, as the first key on any screen only shows the focus.
  const bool onBoard = before == &board;
  switch (key.key) {
    case Key::Tab:
      if (RevealFocus()) return;
      if (key.Only(0)) {
        m_Focus.Next();
      } else {
        m_Focus.Previous();
      }
      break;
    case Key::Left:
    case Key::Right:
      if (onBoard) board.StepPeg(key.key == Key::Left ? -1 : 1);
      m_Focus.Focus(&board);
      break;
    case Key::Up:
    case Key::Down:
      m_Focus.Focus(&board);
      break;
    case Key::Digit1:
    case Key::Digit2:
    case Key::Digit3:
      board.ChoosePeg(static_cast<int32_t>(key.key) - static_cast<int32_t>(Key::Digit1));
      m_Focus.Focus(&board);
      break;
    case Key::Space:
      if (!RevealFocus()) ActivateFocused();
      return;
    default:
      return;
  }
  FocusChanged(before);
}

void CZorvanDlg::ActivateFocused() {
  ATControl* focused = m_Focus.Focused();
  if (focused == m_pBoard.get()) {
    LiftOrDropOnBoard();
  } else if (focused != nullptr) {
    Activate(focused);
  }
}

void CZorvanDlg::Activate(ATControl* control) {
  // As a click: the control's Click list with the pointer at its centre.
  const Rect r = control->AbsoluteRect();
  ATMouseEventArgs args;
  args.X = (r.left + r.right) / 2;
  args.Y = (r.top + r.bottom) / 2;
  args.LocalX = args.X - r.left;
  args.LocalY = args.Y - r.top;
  control->OnClick(&args);
}

void CZorvanDlg::LiftOrDropOnBoard() {
  const ZorvanContainer& board = *m_pBoard;
  const PuzzleState& state = *board.State;
  const int32_t peg = board.KeyPeg();
  const int32_t from = board.HeldFromPeg();
  // A held disk still counts on the peg it came from.
  const int32_t held = board.HeldDisk() != nullptr ? state.TopDisk(from) : 0;
  const ZorvanContainer::Interaction before = board.CurrentInteraction();
  switch (m_pBoard->LiftOrDrop()) {
    case ZorvanContainer::KeyResult::Lifted:
      m_pHost->Announce(spoken::Holding(state.TopDisk(peg), peg + 1));
      break;
    case ZorvanContainer::KeyResult::Moved:
      m_pHost->Announce(spoken::Moved(held, peg + 1));
      break;
    case ZorvanContainer::KeyResult::PutBack:
      m_pHost->Announce(spoken::PutBack(held, from + 1));
      break;
    case ZorvanContainer::KeyResult::Refused:
      m_pHost->Announce(spoken::Refused(held, state.TopDisk(peg)));
      break;
    case ZorvanContainer::KeyResult::Ignored:
      if (before == ZorvanContainer::Interaction::Playback) {
        m_pHost->Announce(spoken::PlaybackWaits());
      } else if (before == ZorvanContainer::Interaction::Idle) {
        m_pHost->Announce(spoken::EmptyPeg(peg + 1));
      }
      break;
  }
}

void CZorvanDlg::FocusChanged(const ATControl* before) {
  const ATControl* after = m_Focus.Focused();
  if (after == before) return;
  // The ring lies inside the control, so repainting the control repaints the ring.
  if (before != nullptr) m_pHost->Invalidate(before->AbsoluteRect());
  if (after != nullptr) m_pHost->Invalidate(after->AbsoluteRect());
  if (before == m_pBoard.get()) m_pBoard->CancelLift();
  m_pBoard->ShowMarker(after == m_pBoard.get());
  RefreshLooks();
}

bool CZorvanDlg::HasHoverLook(const ATControl* control) const {
  if (control == nullptr || control == m_pBoard.get()) return false;
  // Exactly the text buttons show the shared faces; the close and auto-solve buttons keep
  // their own pictures.
  const ATImage* face = static_cast<const ATImageControl*>(control)->Image;
  return face == m_pButtonNormalImage.get() || face == m_pButtonHoverImage.get();
}

void CZorvanDlg::RefreshLooks() {
  const ATControl* focused = m_Focus.Focused();
  for (ATControl* stop : m_Focus.Stops()) {
    if (!HasHoverLook(stop)) continue;
    const bool hovered = m_KeyboardLast ? stop == focused : stop->Hovered;
    const ATImage* face = static_cast<ATImageControl*>(stop)->Image;
    if (hovered && face != m_pButtonHoverImage.get()) OnButtonHover(stop, nullptr);
    if (!hovered && face != m_pButtonNormalImage.get()) OnButtonNormal(stop, nullptr);
  }
}

void CZorvanDlg::UsePointer() {
  if (!m_KeyboardLast) return;
  m_KeyboardLast = false;
  RefreshLooks();
}

void CZorvanDlg::PaintFocusRing() {
  const ATControl* focused = m_Focus.Focused();
  if (focused == nullptr || focused == m_pBoard.get()) return;
  const Rect r = focused->AbsoluteRect();
  Outline(*m_pMemDC, Deflate(r, 2), m_pLook->ringOuter);
  Outline(*m_pMemDC, Deflate(r, 3), m_pLook->ringInner);
}
