// The main window's messages: frame, shape, painting, mouse forwarding, hit test and ending.
#include "app/CZorvanDlg.h"

#include <utility>

#include "app/AboutEntry.h"
#include "app/CAboutDlg.h"
#include "board/Palette.h"
#include "res/GameFacts.h"
#include "scene/ATEventArgs.h"

CZorvanDlg::CZorvanDlg(platform::WindowHost* host, ShippedFiles files,
                       std::unique_ptr<PictureSource> pictures)
    : m_IconFiles(std::move(files.IconFiles)),
      m_HelpAddress(std::move(files.HelpAddress)),
      m_HelpPage(std::move(files.HelpPage)),
      m_AboutIcon(std::move(files.AboutIcon)),
      m_pPictures(pictures != nullptr ? std::move(pictures)
                                      : std::make_unique<PictureFolder>(files.ImageFolder)),
      m_pHost(host) {}

CZorvanDlg::~CZorvanDlg() = default;

int CZorvanDlg::DoModal() { return m_pHost->RunModal(*this); }

platform::WindowLayout CZorvanDlg::Layout() const {
  return platform::WindowLayout{facts::kClientWidth, facts::kClientHeight, kFrame,
                                facts::kWindowTitle};
}

void CZorvanDlg::OnInitDialog() {
  AppendAboutEntry(*m_pHost, IDS_ABOUTBOX);
  m_pHost->SetIcons(m_IconFiles);
  BuildScene();
}

void CZorvanDlg::OnSize() { UpdateWindowRegion(); }

void CZorvanDlg::UpdateWindowRegion() {
  const Rect outer = m_pHost->WindowRect();
  m_pHost->SetWindowShape(platform::WindowShape{Rect{0, 0, outer.Width(), outer.Height()}, 7, 5});
  m_pHost->Invalidate();
}

void CZorvanDlg::OnNcPaint(platform::DrawingContext& windowDC, const Rect& outer) {
  DrawFrame(windowDC, outer);
}

void CZorvanDlg::DrawFrame(platform::DrawingContext& windowDC, const Rect& outer) {
  const platform::Pen previous =
      windowDC.SelectPen(platform::Pen{1, ToColour(facts::kOutlineBlack)});
  windowDC.RoundRectOutline(Rect{0, 0, outer.Width() - 1, outer.Height() - 1}, 8, 6);
  windowDC.SelectPen(previous);
}

void CZorvanDlg::OnPaint(platform::DrawingContext& clientDC, const Rect& clipBox) {
  const Rect client = m_pHost->ClientRect();
  ATPaintEventArgs args;
  args.ClipRect = clipBox;
  // The back buffer is made like the window's surface, at its scale, on the first paint and
  // whenever the scale changes; a new one holds nothing yet, so all of it is painted.
  if (!m_pMemDC || m_pMemDC->Scale() != clientDC.Scale()) {
    m_pMemDC =
        std::make_unique<platform::DrawingContext>(clientDC, client.Width(), client.Height());
    args.ClipRect = client;
  }
  args.DC = m_pMemDC.get();
  // Only the clip reaches the window, so only the clip is composed: a picture that meets it
  // costs its overlap, not its whole size.
  m_pMemDC->ClipTo(args.ClipRect);
  m_pActiveScreen->Paint(&args);
  PaintFocusRing();
  m_pMemDC->ResetClip();
  clientDC.CopyFrom(*m_pMemDC, args.ClipRect, args.ClipRect.left, args.ClipRect.top);
}

void CZorvanDlg::OnMouse(platform::MouseMessage message, int32_t flags, int32_t x, int32_t y) {
  UsePointer();
  ATMouseEventArgs args;
  args.Flags = flags;
  args.X = x;
  args.Y = y;
  switch (message) {
    case platform::MouseMessage::Move:
      m_pActiveScreen->OnMouseMove(&args);
      break;
    case platform::MouseMessage::LeftDown:
    case platform::MouseMessage::RightDown:
      m_pActiveScreen->OnMouseDown(&args);
      break;
    case platform::MouseMessage::LeftUp:
    case platform::MouseMessage::RightUp:
      m_pActiveScreen->OnMouseUp(&args);
      SceneChanged();
      break;
  }
}

void CZorvanDlg::OnNcMouseMove(Point client) {
  // Lets the controls under the title strip see that the pointer has left them.
  UsePointer();
  ATMouseEventArgs args;
  args.X = client.x;
  args.Y = client.y;
  m_pActiveScreen->OnMouseMove(&args);
}

platform::HitTestResult CZorvanDlg::OnNcHitTest(Point client) {
  if (PtInRect(m_pCloseButton->AbsoluteRect(), client.x, client.y)) {
    return platform::HitTestResult::Client;
  }
  if (client.y < kTitleHeight) return platform::HitTestResult::Caption;
  return platform::HitTestResult::Default;
}

void CZorvanDlg::OnCaptureLost() { Report(m_pBoard->LoseGrab()); }

void CZorvanDlg::OnTimer(int /*id*/) {
  // The step timer is the only timer, so every tick is a playback step.
  StepPlayback();
}

bool CZorvanDlg::OnSysCommand(int id) {
  if (!IsAboutCommand(id)) return false;
  // The box takes the pointer: no release of a button held now reaches the window.
  OnCaptureLost();
  CAboutDlg about(m_pHost, m_AboutIcon);
  about.DoModal();
  return true;
}

void CZorvanDlg::OnOK() {
  // With a control focused Enter acts on it as Space does, as in every dialog; with none it
  // ends the game.
  RevealForReaderAtFirstKey();
  if (m_Focus.Focused() != nullptr) {
    OnKey(platform::KeyPress{platform::Key::Space, 0});
  } else {
    m_pHost->EndDialog(platform::kDialogOk);
  }
}

void CZorvanDlg::OnCancel() { m_pHost->EndDialog(platform::kDialogCancel); }
