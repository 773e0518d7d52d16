// Seeded random interleavings of the mouse, the keys, the accessible actions, timer ticks, the
// window menu, boxes and broken grabs, through the window core into the real dialog; after every
// step the game is held against a small model of the rules, of the hand and of what is said. A
// failure prints its seed and the shortest sequence found that still fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "SceneFixture.h"
#include "app/Resources.h"
#include "app/Shortcuts.h"
#include "app/SpokenTexts.h"
#include "puzzle/CheckInvariants.h"

namespace {

using platform::Key;
using platform::KeyPress;
using platform::PointerButton;
using platform::RawPointer;
using Interaction = ZorvanContainer::Interaction;

enum class Act {
  Press,
  Release,
  Move,
  Key,
  Enter,
  Accessible,
  Tick,
  Minimize,
  About,
  GrabBroken,
  WindowMenu
};

struct Step {
  Act act = Act::Tick;
  int what = 0;  // a target point, a key or an accessible node, by index
  bool right = false;
  uint32_t gapMs = 0;  // since the step before
};

struct NamedKey {
  std::string name;
  KeyPress press;
};
// The keys that move the focus and play the board, then every shortcut.
const std::vector<NamedKey> kKeys = [] {
  std::vector<NamedKey> keys{
      {"Tab", {Key::Tab, 0}},     {"Shift+Tab", {Key::Tab, platform::kKeyShift}},
      {"Space", {Key::Space, 0}}, {"Left", {Key::Left, 0}},
      {"Right", {Key::Right, 0}}, {"Up", {Key::Up, 0}},
      {"Down", {Key::Down, 0}},   {"1", {Key::Digit1, 0}},
      {"2", {Key::Digit2, 0}},    {"3", {Key::Digit3, 0}},
  };
  for (const Shortcut& shortcut : kShortcuts) {
    // Quitting would end the sequence.
    if (shortcut.command != ShortcutCommand::Quit) keys.push_back({shortcut.name, shortcut.press});
  }
  return keys;
}();
const int kKeyCount = static_cast<int>(kKeys.size());
const int kUndoKey = [] {
  for (int i = 0; i < kKeyCount; ++i) {
    for (const Shortcut& shortcut : kShortcuts) {
      if (shortcut.command == ShortcutCommand::Undo &&
          kKeys[static_cast<size_t>(i)].name == shortcut.name) {
        return i;
      }
    }
  }
  return -1;
}();

std::string Describe(const Step& step) {
  static const char* const names[] = {"press", "release",     "move",     "key",
                                      "Enter", "accessible",  "tick",     "minimize",
                                      "about", "grab broken", "Alt+Space"};
  std::ostringstream out;
  out << "+" << step.gapMs << "ms " << names[static_cast<int>(step.act)];
  if (step.act == Act::Press || step.act == Act::Release) out << (step.right ? " right" : " left");
  if (step.act == Act::Key) out << " " << kKeys[step.what % kKeyCount].name;
  if (step.act == Act::Press || step.act == Act::Release || step.act == Act::Move) {
    out << " at point " << step.what;
  }
  if (step.act == Act::Accessible) out << " on node " << step.what;
  return out.str();
}

Step RandomStep(std::mt19937& random) {
  // Press, release, move, key, Enter, accessible, tick, minimize, about, grab broken, window
  // menu.
  std::discrete_distribution<int> pick{15, 15, 20, 20, 1, 10, 15, 1, 1, 2, 2};
  Step step;
  step.act = static_cast<Act>(pick(random));
  step.what = static_cast<int>(random() % 64);
  step.right = random() % 5 == 0;
  step.gapMs = static_cast<uint32_t>(random() % 700);
  return step;
}

// What the rules care about in the game, before and after a step.
struct Snapshot {
  std::string position;
  PuzzleState::PegArrays pegs;
  Interaction interaction = Interaction::Idle;
  Hand hand;
  std::string_view screen;  // the active screen's id
};

// One disk moved from one peg to another: its size, or 0 when the change is anything else.
struct Change {
  int32_t disk = 0;
  int32_t from = -1;
  int32_t to = -1;
};

int32_t PegOf(const PuzzleState::PegArrays& pegs, int32_t disk) {
  for (int32_t peg = 0; peg < kPegCount; ++peg) {
    for (int32_t size : pegs[static_cast<size_t>(peg)]) {
      if (size == disk) return peg;
    }
  }
  return -1;
}

Change OneMove(const PuzzleState::PegArrays& before, const PuzzleState::PegArrays& after) {
  Change change;
  int32_t moved = 0;
  for (int32_t disk = 1; disk <= static_cast<int32_t>(before[0].size()); ++disk) {
    const int32_t from = PegOf(before, disk);
    const int32_t to = PegOf(after, disk);
    if (from == to) continue;
    ++moved;
    change = Change{disk, from, to};
  }
  return moved == 1 ? change : Change{};
}

// The real dialog on the headless host and the model the test keeps of it.
class Game {
 public:
  // A sequence starts in a game of a few disks, where most of the rules are at stake; the other
  // screens are a step away.
  Game(const scene_test::FixtureArt& art, int32_t disks) : scene_(art) {
    scene_.host.SetDoubleClick(platform::DoubleClickSettings{400, 5});
    scene_.dlg.ChooseLevel(disks);
    scene_.host.PaintWindow();
  }

  bool Ended() const { return scene_.host.Ended(); }

  // Applies a step; empty while the rules hold, else what broke.
  std::string Apply(const Step& step) {
    const Snapshot before = Snap();
    Perform(step);
    if (Ended()) return "";
    scene_.host.PaintPending();
    return Check(step, before, Snap());
  }

 private:
  const CZorvanDlg& Dlg() const { return scene_.dlg; }
  const ZorvanContainer& Board() const { return scene_.dlg.Board(); }

  Snapshot Snap() const {
    const ZorvanContainer& board = Board();
    Snapshot s;
    s.position = scene_test::Position(board);
    s.pegs = board.State->Pegs;
    s.interaction = board.CurrentInteraction();
    s.hand = board.InHand();
    s.screen = Dlg().ActiveScreenId();
    return s;
  }

  // Places worth pointing at: every other index a disk or a peg's column, where the rules are
  // at stake; the rest the title strip, beyond the window, or any control.
  Point Target(int index) const {
    const auto centre = [](const ATControl& c) {
      const Rect r = c.AbsoluteRect();
      return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    std::vector<Point> onBoard;
    for (const DiskControl* disk : Board().Disks) onBoard.push_back(centre(*disk));
    const Rect board = Board().AbsoluteRect();
    for (const Point& base : Board().PegBase) {
      onBoard.push_back(Point{board.left + base.x, board.top + base.y / 2});
    }
    if (index % 2 == 0) return onBoard[static_cast<size_t>(index / 2) % onBoard.size()];
    std::vector<Point> elsewhere{{100, 12}, {200, 340}, {-20, 150}};
    for (const auto& named : Dlg().NamedControls()) elsewhere.push_back(centre(*named.second));
    return elsewhere[static_cast<size_t>(index / 2) % elsewhere.size()];
  }

  void Pointer(RawPointer::Kind kind, bool right, int target) {
    const Point at = Target(target);
    const int32_t flag = right ? kMouseRightButton : kMouseLeftButton;
    // A button already down cannot go down again; a button goes down or up where the pointer
    // came, as the window system reports a move first.
    if (kind == RawPointer::Kind::Press && (buttons_ & flag) != 0) return;
    if (kind != RawPointer::Kind::Motion && (at.x != pointer_.x || at.y != pointer_.y)) {
      Pointer(RawPointer::Kind::Motion, right, target);
    }
    RawPointer event;
    event.kind = kind;
    event.button = right ? PointerButton::Right : PointerButton::Left;
    event.window = scene_.host.ClientToWindow(at.x, at.y);
    event.root = scene_.host.ClientToScreen(at.x, at.y);
    event.timeMs = scene_.host.Now();
    event.keyState = buttons_;
    pointer_ = at;
    if (kind == RawPointer::Kind::Press) buttons_ |= flag;
    if (kind == RawPointer::Kind::Release) buttons_ &= ~flag;
    scene_.host.Pointer(event);
  }

  void Perform(const Step& step) {
    platform::TestWindowHost& host = scene_.host;
    host.Advance(step.gapMs);
    host.ClearAnnounced();
    const size_t boxes = host.AboutBoxes().size();
    Do(step);
    // A menu or a box took the pointer: the buttons held now are let go over it, and the window
    // hears no release.
    if (step.act == Act::WindowMenu || step.act == Act::GrabBroken ||
        host.AboutBoxes().size() != boxes) {
      buttons_ = 0;
    }
  }

  void Do(const Step& step) {
    platform::TestWindowHost& host = scene_.host;
    switch (step.act) {
      case Act::Press:
        return Pointer(RawPointer::Kind::Press, step.right, step.what);
      case Act::Release:
        return Pointer(RawPointer::Kind::Release, step.right, step.what);
      case Act::Move:
        return Pointer(RawPointer::Kind::Motion, false, step.what);
      case Act::Key:
        return host.PressKey(kKeys[step.what % kKeyCount].press);
      case Act::Enter:
        return host.PressEnter();
      case Act::Accessible: {
        std::vector<int> ids{999};  // names nothing
        for (const auto& node : Dlg().DescribeAccessible()) {
          ids.push_back(node.id);
          for (const auto& child : node.children) ids.push_back(child.id);
        }
        return scene_.dlg.OnAccessibleAction(ids[static_cast<size_t>(step.what) % ids.size()]);
      }
      case Act::Tick:
        if (host.Timers().count(CZorvanDlg::kStepTimerId) != 0) host.Tick(CZorvanDlg::kStepTimerId);
        return;
      case Act::Minimize:
        return host.SysCommand(platform::kSysCommandMinimize);
      case Act::About:
        return host.SysCommand(IDM_ABOUTBOX);
      case Act::GrabBroken:
        return host.GrabBroken();
      case Act::WindowMenu:
        return host.PressKey(KeyPress{Key::Space, platform::kKeyAlt});
    }
  }

  // The hand is held only while what holds it does: its button down, the pointer on the board.
  std::string CheckHand(const Snapshot& after) const {
    if (!after.hand.ByMouse()) return "";
    const int32_t button =
        after.hand.By == Holder::LeftButton ? kMouseLeftButton : kMouseRightButton;
    if ((buttons_ & button) == 0) return "a disk in hand with its button up";
    if (!PtInRect(Board().AbsoluteRect(), pointer_.x, pointer_.y)) {
      return "a disk in hand with the pointer off the board";
    }
    return "";
  }

  // Each thing is said once, on the screen where it happened, and every lift and move is said.
  std::string CheckSaid(const Snapshot& before, const Snapshot& after, const Change& change) const {
    const std::vector<std::u16string>& said = scene_.host.Announced();
    const auto heard = [&](const std::u16string& text) {
      int times = 0;
      for (const std::u16string& s : said) times += s == text ? 1 : 0;
      return times;
    };
    for (const std::u16string& s : said) {
      if (heard(s) > 1) return "said twice in one step";
    }
    const bool offGame = before.screen != "game" && after.screen != "game";
    if (offGame && heard(spoken::PlaybackEnded()) > 0)
      return "the end of playback said off its screen";
    if (offGame) return "";
    if (after.hand.ByMouse() && before.hand.Empty() &&
        heard(spoken::Holding(after.hand.Size, after.hand.DragFromPeg + 1)) != 1) {
      return "a lift by the mouse not said";
    }
    if (change.disk != 0 && !before.hand.Empty() && before.interaction != Interaction::Playback &&
        heard(spoken::Moved(change.disk, change.to + 1)) != 1) {
      return "a player's move not said";
    }
    return "";
  }

  std::string Check(const Step& step, const Snapshot& before, const Snapshot& after) {
    const std::string invariants = CheckInvariants(*Board().State);
    if (!invariants.empty()) return "an unsound position: " + invariants;
    if (std::string hand = CheckHand(after); !hand.empty()) return hand;
    if (std::string said = CheckSaid(before, after, OneMove(before.pegs, after.pegs));
        !said.empty()) {
      return said;
    }
    const CZorvanDlg& d = Dlg();
    if (after.screen != "menu" && after.screen != "levels" && after.screen != "game") {
      return "no screen is active";
    }
    if (d.Focused() != nullptr) {
      bool onScreen = false;
      for (const ATControl* stop : d.FocusStops(d.ActiveScreen())) onScreen |= stop == d.Focused();
      if (!onScreen) return "the focus is on a control of another screen";
    }
    if (before.screen == "levels" && after.screen == "game") {
      // A new game: nothing of the old one can be taken back.
      undo_.clear();
      return after.interaction == Interaction::Idle ? "" : "a new game began busy";
    }
    const bool undoKey = step.act == Act::Key && step.what % kKeyCount == kUndoKey;
    if (after.interaction == Interaction::Playback && before.interaction != Interaction::Playback) {
      undo_.clear();
      return after.position == before.position ? "" : "starting playback moved a disk";
    }
    if (after.position == before.position) {
      const bool undoDue = undoKey && before.interaction == Interaction::Idle &&
                           before.screen == "game" && !undo_.empty();
      return undoDue ? "the undo of a player's move did nothing" : "";
    }
    const Change change = OneMove(before.pegs, after.pegs);
    if (change.disk == 0) return "more than one disk moved at once";
    if (step.act == Act::Tick) {
      return before.interaction == Interaction::Playback ? ""
                                                         : "a tick moved a disk without playback";
    }
    if (before.interaction == Interaction::Playback) return "a player's move during playback";
    if (undoKey) {
      if (before.interaction != Interaction::Idle) return "an undo while a disk was held";
      if (undo_.empty()) return "an undo took back a move the player did not make";
      if (after.position != undo_.back())
        return "the undo did not restore the position before its move";
      undo_.pop_back();
      return "";
    }
    if (before.hand.Empty() || before.hand.Size != change.disk ||
        before.hand.DragFromPeg != change.from) {
      return "a disk landed that was not the one lifted";
    }
    undo_.push_back(before.position);
    return "";
  }

  scene_test::Scene scene_;
  int32_t buttons_ = 0;            // the pointer buttons held, as the window system reports
  Point pointer_;                  // where the pointer was last
  std::vector<std::string> undo_;  // the position before each of the player's moves
};

// The step at which the sequence breaks a rule and what broke, or -1; ran counts the steps
// taken, as a sequence stops where the game ends.
int FirstFailure(const scene_test::FixtureArt& art, int32_t disks, const std::vector<Step>& steps,
                 std::string* what, long* ran = nullptr) {
  Game game(art, disks);
  for (size_t i = 0; i < steps.size() && !game.Ended(); ++i) {
    if (ran != nullptr) ++*ran;
    *what = game.Apply(steps[i]);
    if (!what->empty()) return static_cast<int>(i);
  }
  return -1;
}

// Drops steps one at a time while the sequence still fails.
std::vector<Step> Shrink(const scene_test::FixtureArt& art, int32_t disks,
                         std::vector<Step> steps) {
  std::string what;
  for (size_t i = 0; i < steps.size();) {
    std::vector<Step> shorter = steps;
    shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(i));
    const int failure = FirstFailure(art, disks, shorter, &what);
    if (failure >= 0) {
      shorter.resize(static_cast<size_t>(failure) + 1);
      steps = shorter;
    } else {
      ++i;
    }
  }
  return steps;
}

class InputModelTest : public scene_test::ExampleArtTest {};

TEST_F(InputModelTest, RandomInterleavingsOfEveryInputKeepTheRules) {
  constexpr uint32_t kFirstSeed = 20261216;
  constexpr int kSequences = ZORVAN_MODEL_SEQUENCES;
  constexpr int kStepsEach = 40;
  long steps = 0;
  for (int n = 0; n < kSequences; ++n) {
    const uint32_t seed = kFirstSeed + static_cast<uint32_t>(n);
    std::mt19937 random(seed);
    std::vector<Step> sequence;
    for (int i = 0; i < kStepsEach; ++i) sequence.push_back(RandomStep(random));
    const int32_t disks = 3 + static_cast<int32_t>(seed % 3);
    std::string what;
    const int failure = FirstFailure(*art, disks, sequence, &what, &steps);
    if (failure < 0) continue;
    sequence.resize(static_cast<size_t>(failure) + 1);
    const std::vector<Step> shortest = Shrink(*art, disks, sequence);
    FirstFailure(*art, disks, shortest, &what);
    std::ostringstream trace;
    for (const Step& step : shortest) trace << "\n  " << Describe(step);
    FAIL() << "seed " << seed << ", " << disks << " disks: " << what << " after" << trace.str();
  }
  std::printf("%d sequences, %ld steps\n", kSequences, steps);
}

}  // namespace
