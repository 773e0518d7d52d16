// The main window: its messages (frame, shape, painting, mouse forwarding, hit test, keys,
// assistive technology, ending), the commands behind the buttons, navigation between the
// screens, the playback ticks, and the one place that says what came of the board's operations.
#include "app/CZorvanDlg.h"

#include <string>
#include <utility>

#include "app/AboutEntry.h"
#include "app/CAboutDlg.h"
#include "app/Commentary.h"
#include "app/SceneBuilder.h"
#include "app/SceneButtons.h"
#include "app/SceneLook.h"
#include "app/SpokenTexts.h"
#include "board/Palette.h"
#include "platform/Utf8.h"
#include "res/GameFacts.h"
#include "scene/ATEventArgs.h"
#include "scene/ATEventHandler.h"
#include "scene/ATImageControl.h"

CZorvanDlg::CZorvanDlg(platform::WindowHost* host, ShippedFiles files,
                       std::unique_ptr<PictureSource> pictures)
    : m_pHost(host),
      m_Looks(host),
      m_IconFiles(std::move(files.IconFiles)),
      m_HelpAddress(std::move(files.HelpAddress)),
      m_HelpPage(std::move(files.HelpPage)),
      m_AboutIcon(std::move(files.AboutIcon)),
      m_pPictures(pictures != nullptr ? std::move(pictures)
                                      : std::make_unique<PictureFolder>(files.ImageFolder)) {}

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
  if (!m_pMemDC || m_pMemDC->ScaleDpi() != clientDC.ScaleDpi()) {
    m_pMemDC =
        std::make_unique<platform::DrawingContext>(clientDC, client.Width(), client.Height());
    args.ClipRect = client;
  }
  args.DC = m_pMemDC.get();
  // Only the clip reaches the window, so only the clip is composed: a picture that meets it
  // costs its overlap, not its whole size.
  m_pMemDC->ClipTo(args.ClipRect);
  m_pActiveScreen->Paint(&args);
  m_Looks.PaintRing(*m_pMemDC, *m_pLook);
  m_pMemDC->ResetClip();
  clientDC.CopyFrom(*m_pMemDC, args.ClipRect, args.ClipRect.left, args.ClipRect.top);
}

void CZorvanDlg::OnMouse(platform::MouseMessage message, int32_t flags, int32_t x, int32_t y) {
  m_Looks.UsePointer();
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
      break;
  }
  Tell();
}

void CZorvanDlg::OnNcMouseMove(Point client) {
  // Lets the controls under the title strip see that the pointer has left them.
  m_Looks.UsePointer();
  ATMouseEventArgs args;
  args.X = client.x;
  args.Y = client.y;
  m_pActiveScreen->OnMouseMove(&args);
  Tell();
}

platform::HitTestResult CZorvanDlg::OnNcHitTest(Point client) {
  if (PtInRect(m_pCloseButton->AbsoluteRect(), client.x, client.y)) {
    return platform::HitTestResult::Client;
  }
  if (client.y < kTitleHeight) return platform::HitTestResult::Caption;
  return platform::HitTestResult::Default;
}

void CZorvanDlg::OnCaptureLost() {
  Report(m_pBoard->LoseGrab());
  Tell();
}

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
  if (m_Looks.Focused() != nullptr) {
    OnKey(platform::KeyPress{platform::Key::Space, 0});
  } else {
    m_pHost->EndDialog(platform::kDialogOk);
  }
}

void CZorvanDlg::OnCancel() { m_pHost->EndDialog(platform::kDialogCancel); }

void CZorvanDlg::NewGame() { ShowScreen(m_pLevelScreen.get()); }

void CZorvanDlg::ChooseLevel(int32_t disks) {
  // Ends any playback too: the next tick finds nothing to play and stops the timer.
  m_pBoard->StartGame(disks);
  ShowScreen(m_pGameScreen.get());
}

void CZorvanDlg::BackToMenu() { ShowScreen(m_pMenuScreen.get()); }

void CZorvanDlg::AutoSolve() {
  const Outcome outcome = m_pBoard->AutoSolve();
  // Setting the running timer again replaces it: a second click still ticks once per period.
  if (outcome.kind == Outcome::Kind::PlaybackStarted) {
    m_pHost->SetTimer(kStepTimerId, kStepTimerPeriodMs);
  }
  Report(outcome);
  Tell();
}

void CZorvanDlg::Undo() {
  if (!OnGameScreen()) return;
  Report(m_pBoard->Undo());
  Tell();
}

void CZorvanDlg::Help() {
  if (m_HelpAddress.empty() || !m_pHost->OpenAddress(m_HelpAddress)) ShowHelpMissing();
}

void CZorvanDlg::ShowHelpMissing() {
  // The box takes the pointer: no release of a button held now reaches the window.
  OnCaptureLost();
  platform::AboutBoxContent box;
  box.title = spoken::HelpTitle();
  box.lines = {spoken::HelpMissing()};
  // The path, as a player would look for the file; the address would hide it in escapes.
  if (!m_HelpPage.empty()) {
    box.lines.push_back(spoken::HelpLocation());
    box.lines.push_back(platform::FromUtf8(m_HelpPage));
  }
  box.button = spoken::Ok();
  m_pHost->ShowAboutBox(box);
}

void CZorvanDlg::Quit() { m_pHost->PostQuit(0); }

void CZorvanDlg::OnQuit(ATObject* /*sender*/, ATMouseEventArgs* /*args*/) { Quit(); }

void CZorvanDlg::OnAutoSolve(ATObject* /*sender*/, ATMouseEventArgs* /*args*/) { AutoSolve(); }

void CZorvanDlg::OnButtonHover(ATObject* sender, ATMouseEventArgs* /*args*/) {
  m_Looks.ShowHover(static_cast<ATImageControl*>(sender));
}

void CZorvanDlg::OnButtonNormal(ATObject* sender, ATMouseEventArgs* /*args*/) {
  m_Looks.ShowNormal(static_cast<ATImageControl*>(sender));
}

void CZorvanDlg::OnNewGame(ATObject* /*sender*/, ATMouseEventArgs* /*args*/) { NewGame(); }

void CZorvanDlg::OnLevelChosen(ATObject* sender, ATMouseEventArgs* /*args*/) {
  const SceneButton* button = FindButton(*this, sender);
  ChooseLevel(button != nullptr && button->disks != 0 ? button->disks : kFewestDisks);
}

void CZorvanDlg::OnBackToMenu(ATObject* /*sender*/, ATMouseEventArgs* /*args*/) { BackToMenu(); }

void CZorvanDlg::OnInfo(ATObject* /*sender*/, ATMouseEventArgs* /*args*/) { Help(); }

void CZorvanDlg::ShowScreen(ATControlContainer* screen) {
  m_Looks.Leave();
  Report(m_pBoard->PutBack(Outcome::Why::ScreenLeft));
  if (screen != m_pGameScreen.get()) {  // the board's own screen
    m_pBoard->StopPlayback();
    m_pHost->KillTimer(kStepTimerId);
  }
  m_FirstScreenUntouched = false;
  EnterScreen(screen);
  m_Looks.RefreshLooks();
  m_pHost->Invalidate();
  m_ScreenShown = true;
  Tell();
}

void CZorvanDlg::EnterScreen(ATControlContainer* screen) {
  m_pActiveScreen = screen;
  const ScreenRecord& record = RecordOf(screen);
  // The close button stands apart from every screen's layout: the arrows leave it to Tab.
  m_Looks.Enter(FocusStops(screen), m_pCloseButton.get(), record.first);
  m_pBoard->ShowMarker(m_Looks.Focused() == m_pBoard.get());
}

std::u16string CZorvanDlg::AccessibleScreenName() const {
  // Nothing shows before BuildScene.
  return m_pActiveScreen == nullptr ? std::u16string() : RecordOf(m_pActiveScreen).name();
}

std::vector<ATControl*> CZorvanDlg::FocusStops(const ATControlContainer* screen) const {
  std::vector<ATControl*> stops = RecordOf(screen).stops;
  stops.push_back(m_pCloseButton.get());
  return stops;
}

const ScreenRecord& CZorvanDlg::RecordOf(const ATControlContainer* screen) const {
  for (const ScreenRecord& record : m_Screens) {
    if (record.container == screen) return record;
  }
  // Every screen has its record from BuildScene on; the game's stands in for any other.
  return m_Screens.front();
}

bool CZorvanDlg::OnGameScreen() const { return m_pActiveScreen == m_pGameScreen.get(); }

std::string_view CZorvanDlg::ActiveScreenId() const {
  return m_pActiveScreen == nullptr ? std::string_view() : RecordOf(m_pActiveScreen).id;
}

ATControl* CZorvanDlg::Control(std::string_view name) const {
  for (const auto& [controlName, control] : NamedControls()) {
    if (controlName == name) return control;
  }
  return nullptr;
}

std::vector<std::pair<std::string, ATControl*>> CZorvanDlg::NamedControls() const {
  // The controls that are no buttons; the buttons follow from their table.
  std::vector<std::pair<std::string, ATControl*>> controls{
      {"title_bar", m_pTitleBar.get()},  {"bar", m_pBarControl.get()},
      {"separator", m_pSeparator.get()}, {"background", m_pBackgroundControl.get()},
      {"board", m_pBoard.get()},         {"menu_background", m_pMenuBackgroundControl.get()},
  };
  for (const SceneButton& button : SceneButtons()) {
    controls.emplace_back(button.name, button.In(*this));
  }
  return controls;
}

void CZorvanDlg::StepPlayback() {
  const Outcome outcome = m_pBoard->StepPlayback();
  if (outcome.kind == Outcome::Kind::Nothing || outcome.kind == Outcome::Kind::PlaybackEnded) {
    m_pHost->KillTimer(kStepTimerId);
  }
  Report(outcome);
  Tell();
}

void CZorvanDlg::BuildScene() {
  const Rect client = m_pHost->ClientRect();
  m_Screens =
      SceneBuilder(*this, *m_pPictures, m_pHost).Build(Rect{0, 0, client.Width(), client.Height()});
  AttachCommands();
  m_pBoard->ReportOutcome = [this](const Outcome& outcome) { Report(outcome); };
  m_Looks.SetFaces(m_pButtonNormalImage.get(), m_pButtonHoverImage.get(), m_pBoard.get());
  m_Accessible.SetScene(this);
  m_Keyboard.SetBoard(m_pBoard.get());
  EnterScreen(m_pMenuScreen.get());
  m_FirstScreenUntouched = true;
  // The colours come from the look, the game's own unless the desktop asks for high contrast.
  DressScene(*this, *m_pLook);
  m_Looks.RefreshLooks();
}

namespace {

using ButtonHandler = void (CZorvanDlg::*)(ATObject*, ATMouseEventArgs*);

ButtonHandler HandlerOf(ButtonCommand command) {
  switch (command) {
    case ButtonCommand::AutoSolve:
      return &CZorvanDlg::OnAutoSolve;
    case ButtonCommand::BackToMenu:
      return &CZorvanDlg::OnBackToMenu;
    case ButtonCommand::NewGame:
      return &CZorvanDlg::OnNewGame;
    case ButtonCommand::Help:
      return &CZorvanDlg::OnInfo;
    case ButtonCommand::Quit:
      return &CZorvanDlg::OnQuit;
    case ButtonCommand::ChooseLevel:
      return &CZorvanDlg::OnLevelChosen;
  }
  return nullptr;
}

}  // namespace

void CZorvanDlg::AttachCommands() {
  for (const SceneButton& row : SceneButtons()) {
    ATImageControl* button = row.In(*this);
    AttachHandler(button->Click, this, HandlerOf(row.command));
    if (row.face) {
      AttachHandler(button->MouseEnter, this, &CZorvanDlg::OnButtonHover);
      AttachHandler(button->MouseLeave, this, &CZorvanDlg::OnButtonNormal);
    }
  }
}

void CZorvanDlg::OnHighContrast(bool on) {
  const Look* look = &LookFor(on);
  if (look == m_pLook) return;
  m_pLook = look;
  // Told before the scene is built, the look waits for BuildScene.
  if (!m_pTitleBar) return;
  DressScene(*this, *look);
  m_pHost->Invalidate();
}

void CZorvanDlg::RevealForReaderAtFirstKey() {
  if (!m_FirstScreenUntouched) return;
  m_FirstScreenUntouched = false;
  if (m_pHost->ScreenReaderRunning()) m_Looks.Chain().Reveal();
}

void CZorvanDlg::OnKey(const platform::KeyPress& key) {
  // A modifier alone, or a key the game has no use for, changes nothing, not even the looks:
  // Alt on its way to Alt+Space costs the window menu no repaint.
  if (key.key == platform::Key::Other) return;
  RevealForReaderAtFirstKey();
  m_Looks.UseKeys();
  // A key may move the focus or the chosen peg, which the description shows.
  m_DescriptionStale = true;
  m_Keyboard.OnKey(key, OnGameScreen());
  Tell();
}

void CZorvanDlg::ActivateFocused() {
  ATControl* focused = m_Looks.Focused();
  if (focused == m_pBoard.get()) {
    Report(m_pBoard->LiftOrDrop());
  } else if (focused != nullptr) {
    Activate(focused);
  }
}

void CZorvanDlg::Activate(ATControl* control) {
  const Rect r = control->AbsoluteRect();
  ATMouseEventArgs args;
  args.X = (r.left + r.right) / 2;
  args.Y = (r.top + r.bottom) / 2;
  args.LocalX = args.X - r.left;
  args.LocalY = args.Y - r.top;
  control->OnClick(&args);
}

void CZorvanDlg::FocusChanged(const ATControl* before) {
  const ATControl* after = m_Looks.Focused();
  if (after == before) return;
  if (before == m_pBoard.get()) Report(m_pBoard->PutBackLift(Outcome::Why::FocusLeft));
  m_pBoard->ShowMarker(after == m_pBoard.get());
  m_Looks.Changed(before);
}

std::vector<platform::AccessibleNode> CZorvanDlg::DescribeAccessible() const {
  if (m_pActiveScreen == nullptr) return {};
  return m_Accessible.Describe(m_Looks.Chain());
}

void CZorvanDlg::OnAccessibleAction(int id) {
  // A screen reader's action moves on as a key does: the next screen's focus shows at once.
  m_Looks.UseKeys();
  m_DescriptionStale = true;
  const int32_t peg = AccessibleScene::PegOf(id);
  if (peg >= 0 && OnGameScreen()) {
    Report(m_pBoard->LiftOrDropOn(peg));
  } else if (ATControl* control = m_Accessible.ControlOf(id, m_Looks.Chain());
             control != nullptr && control != m_pBoard.get()) {
    Activate(control);
  }
  Tell();
}

void CZorvanDlg::Report(const Outcome& outcome) {
  for (std::u16string& said : Commentary(outcome, *m_pBoard)) m_ToSay.push_back(std::move(said));
  if (outcome.kind != Outcome::Kind::Nothing) m_DescriptionStale = true;
}

void CZorvanDlg::Tell() {
  // Taken first: a host may hand the window an input while it tells.
  std::vector<std::u16string> said = std::move(m_ToSay);
  m_ToSay.clear();
  const bool stale = std::exchange(m_DescriptionStale, false);
  const bool screenShown = std::exchange(m_ScreenShown, false);
  for (const std::u16string& text : said) m_pHost->Announce(text);
  if (stale || screenShown) m_pHost->AccessibleTreeChanged();
  // A new screen's name is said once its focus is in place, which is where a reader listens.
  if (screenShown) m_pHost->Announce(AccessibleScreenName());
}
