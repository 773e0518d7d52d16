// Every disk, peg and text of every screen against the pixels beside it, as WCAG 2.1 counts
// contrast, on the real dialog and the game's own artwork at both scales and in both looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/CZorvanDlg.h"
#include "app/ShippedFiles.h"
#include "platform/test/TestWindowHost.h"
#include "res/GameFacts.h"

namespace {

using platform::TestWindowHost;

double Linear(uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Colour c) {
  return 0.2126 * Linear(RedOf(c)) + 0.7152 * Linear(GreenOf(c)) + 0.0722 * Linear(BlueOf(c));
}

double ContrastRatio(Colour a, Colour b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string Hex(Colour c) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
  return text;
}

// One cell of a printed contrast row: " label ratio", the ratio to a tenth.
std::string Cell(const std::string& label, double ratio) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", ratio);
  return " " + label + text;
}

// How much of a pixel painted over behind a glyph covers, judged on the channel where the text's
// colour and what lies behind differ most: 1 for a pixel wholly inside a stroke.
double Coverage(Colour painted, Colour behind, Colour text) {
  double best = 0;
  double coverage = 0;
  for (const auto channel : {RedOf, GreenOf, BlueOf}) {
    const double span = static_cast<double>(channel(text)) - channel(behind);
    if (std::abs(span) > best) {
      best = std::abs(span);
      coverage = (static_cast<double>(channel(painted)) - channel(behind)) / span;
    }
  }
  return best == 0 ? 0 : coverage;
}

// What each look promises: shapes (disks, pegs, plain button faces) and texts.
struct Floors {
  double shape;
  double text;
  // The title strip's white on its tan is the game's own pair of colours.
  double titleText;
};
constexpr Floors kDefaultFloors{3.0, 4.5, 3.0};
constexpr Floors kHighContrastFloors{4.5, 7.0, 7.0};

// The worst pair found for one element.
struct Measure {
  std::string element;
  Colour own = 0;
  Colour beside = 0;
  double ratio = 1e9;

  void Take(Colour ownColour, Colour besideColour) {
    const double r = ContrastRatio(ownColour, besideColour);
    if (r < ratio) {
      own = ownColour;
      beside = besideColour;
      ratio = r;
    }
  }
  bool Found() const { return ratio < 1e9; }
};

// The real dialog at one scale and look, with the game's own pictures.
class Window {
 public:
  Window(int scale, bool highContrast)
      : host_(Point{100, 100}, scale),
        dlg_(&host_, ShippedFiles{ZORVAN_RES_DIR "/image/", "", {}, "", ""}) {
    host_.SetHighContrast(highContrast);
    host_.Open(dlg_);
  }

  CZorvanDlg& Dialog() { return dlg_; }
  ATControl& Named(const std::string& name) const {
    for (const auto& [n, control] : dlg_.NamedControls()) {
      if (n == name) return *control;
    }
    ADD_FAILURE() << "no control " << name;
    std::abort();
  }
  // The named control that is this one.
  ATControl& Writable(const ATControl* control) const {
    for (const auto& [n, named] : dlg_.NamedControls()) {
      if (named == control) return *named;
    }
    ADD_FAILURE() << "a control with no name";
    std::abort();
  }
  void Paint() { host_.PaintWindow(); }
  void WritePng(const std::string& path) const { host_.WritePng(path); }
  void Press(platform::Key key) { host_.PressKey(platform::KeyPress{key, 0}); }
  void PointTo(int32_t x, int32_t y) { host_.Mouse(platform::MouseMessage::Move, 0, x, y); }
  std::vector<Colour> Pixels() const {
    std::vector<Colour> all;
    for (int32_t y = 0; y < facts::kClientHeight; ++y) {
      for (int32_t x = 0; x < facts::kClientWidth; ++x) all.push_back(At(x, y));
    }
    return all;
  }
  Colour At(int32_t x, int32_t y) const { return host_.ClientPixelAt(x, y); }
  bool Inside(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < facts::kClientWidth && y < facts::kClientHeight;
  }

  // From (x, y) outward in each direction to the first pixel of another colour.
  std::vector<Point> FirstOtherPixels(int32_t x, int32_t y, bool sideways, bool upright) const {
    const Colour own = At(x, y);
    std::vector<Point> found;
    std::vector<Point> steps;
    if (sideways) steps.insert(steps.end(), {{-1, 0}, {1, 0}});
    if (upright) steps.insert(steps.end(), {{0, -1}, {0, 1}});
    for (const Point& step : steps) {
      Point p{x, y};
      while (Inside(p.x, p.y) && At(p.x, p.y) == own) p = Point{p.x + step.x, p.y + step.y};
      if (Inside(p.x, p.y)) found.push_back(p);
    }
    return found;
  }

  // A text control's colour against what lies behind its glyphs' strokes, from a second paint
  // without the text.
  Measure Text(const std::string& name) {
    ATControl& control = Named(name);
    Measure m{name + " text"};
    const Rect r = control.AbsoluteRect();
    Paint();
    std::vector<Colour> with;
    for (int32_t y = r.top; y < r.bottom; ++y) {
      for (int32_t x = r.left; x < r.right; ++x) with.push_back(At(x, y));
    }
    const std::u16string text = control.Text;
    control.Text.clear();
    Paint();
    control.Text = text;
    size_t i = 0;
    int glyphPixels = 0;
    for (int32_t y = r.top; y < r.bottom; ++y) {
      for (int32_t x = r.left; x < r.right; ++x, ++i) {
        if (Coverage(with[i], At(x, y), control.TextColor) < 0.7) continue;
        m.Take(control.TextColor, At(x, y));
        ++glyphPixels;
      }
    }
    EXPECT_GE(glyphPixels, 8) << name << ": its text in " << Hex(control.TextColor)
                              << " barely shows";
    return m;
  }

 private:
  TestWindowHost host_;
  CZorvanDlg dlg_;
};

struct Case {
  int scale;
  bool highContrast;
};

std::string Describe(const Case& c) {
  return std::string(c.highContrast ? "high-contrast" : "default") + " look at scale " +
         std::to_string(c.scale);
}

void Expect(const Measure& m, double floor, const std::string& where) {
  ASSERT_TRUE(m.Found()) << where << ": " << m.element << " not found";
  EXPECT_GE(m.ratio, floor) << where << ": " << m.element << " " << Hex(m.own) << " beside "
                            << Hex(m.beside) << " at " << m.ratio << ":1, below " << floor << ":1";
}

// Each disk's colour against the first other pixel to either side, and in the high-contrast look
// above and below too, where its frame parts it from its neighbours.
std::vector<Measure> Disks(const Window& w, const ZorvanContainer& board, bool highContrast) {
  std::vector<Measure> measures;
  for (const DiskControl* disk : board.Disks) {
    const Rect r = disk->AbsoluteRect();
    Measure m{"disk " + std::to_string(measures.size() + 1)};
    const int32_t x = (r.left + r.right) / 2;
    const int32_t y = (r.top + r.bottom) / 2;
    for (const Point& p : w.FirstOtherPixels(x, y, true, highContrast))
      m.Take(w.At(x, y), w.At(p.x, p.y));
    measures.push_back(m);
  }
  return measures;
}

// Each peg, where no disk stands on it: at start the middle and right pegs are free.
std::vector<Measure> Pegs(const Window& w, const ZorvanContainer& board) {
  std::vector<Measure> measures;
  const Rect r = board.AbsoluteRect();
  for (int peg = 1; peg < kPegCount; ++peg) {
    Measure m{"peg " + std::to_string(peg + 1)};
    const int32_t x = r.left + board.PegBase[static_cast<size_t>(peg)].x;
    for (int32_t y = r.top + r.Height() / 4; y < r.top + r.Height() * 3 / 4; y += 7) {
      for (const Point& p : w.FirstOtherPixels(x, y, true, false))
        m.Take(w.At(x, y), w.At(p.x, p.y));
    }
    measures.push_back(m);
  }
  return measures;
}

class Legibility : public ::testing::TestWithParam<Case> {};

TEST_P(Legibility, EveryDiskAndPegOnTheBoardAtEveryLevel) {
  const Case c = GetParam();
  const Floors floors = c.highContrast ? kHighContrastFloors : kDefaultFloors;
  Window w(c.scale, c.highContrast);
  auto& board = static_cast<ZorvanContainer&>(w.Named("board"));
  for (int32_t level = CZorvanDlg::kFewestDisks;
       level < CZorvanDlg::kFewestDisks + CZorvanDlg::kLevelCount; ++level) {
    w.Dialog().ChooseLevel(level);
    w.Paint();
    const std::string where = Describe(c) + ", level " + std::to_string(level);
    if (const char* folder = std::getenv("ZORVAN_TEST_SCREENSHOTS")) {
      w.WritePng(std::string(folder) + "/game-" + (c.highContrast ? "hc" : "default") + "-level" +
                 std::to_string(level) + "@" + std::to_string(c.scale) + "x.png");
    }
    std::string table = where + ":";
    for (const Measure& m : Disks(w, board, c.highContrast)) {
      Expect(m, floors.shape, where);
      table += Cell("", m.ratio);
    }
    for (const Measure& m : Pegs(w, board)) {
      Expect(m, floors.shape, where);
      table += Cell("peg ", m.ratio);
    }
    std::printf("%s\n", table.c_str());
  }
}

// Wherever a disk may stand, not only beside the start's stack: the lightest pixel of the ground
// above the floor, with the stack on the left peg and then on the right one, against the
// strongest disk, the darkest of them all, and the pegs.
TEST_P(Legibility, TheGroundWhereverADiskCanStand) {
  const Case c = GetParam();
  const Floors floors = c.highContrast ? kHighContrastFloors : kDefaultFloors;
  Window w(c.scale, c.highContrast);
  auto& board = static_cast<ZorvanContainer&>(w.Named("board"));
  w.Dialog().ChooseLevel(CZorvanDlg::kFewestDisks);
  const Rect r = board.AbsoluteRect();
  const int32_t floorY = r.top + board.PegBase[0].y;
  Measure strongest{"ground beside the strongest disk"};
  Measure pegs{"ground beside a peg"};
  for (int move = 0; move < 2; ++move) {
    if (move == 1) {
      std::swap(board.State->Pegs[0], board.State->Pegs[kPegCount - 1]);
      board.PlaceDisks();
    }
    w.Paint();
    for (int32_t y = r.top; y < floorY; ++y) {
      for (int32_t x = r.left; x < r.right; ++x) {
        const Colour ground = w.At(x, y);
        bool onPiece = false;
        for (const DiskControl* disk : board.Disks) {
          onPiece = onPiece || PtInRect(disk->AbsoluteRect(), x, y);
        }
        for (const Point& base : board.PegBase)
          onPiece = onPiece || std::abs(r.left + base.x - x) <= 4;
        if (onPiece) continue;
        strongest.Take(PieceColour(0), ground);
        pegs.Take(w.At(r.left + board.PegBase[1].x, r.top + r.Height() / 2), ground);
      }
    }
  }
  const std::string where = Describe(c);
  Expect(strongest, floors.shape, where);
  Expect(pegs, floors.shape, where);
  std::printf("%s: lightest ground %s, strongest disk %.1f, pegs %.1f\n", where.c_str(),
              Hex(strongest.beside).c_str(), strongest.ratio, pegs.ratio);
}

TEST_P(Legibility, EveryTextOfEveryScreen) {
  const Case c = GetParam();
  const Floors floors = c.highContrast ? kHighContrastFloors : kDefaultFloors;
  Window w(c.scale, c.highContrast);
  struct Screen {
    const char* name;
    std::function<void(CZorvanDlg&)> show;
    std::vector<std::string> texts;
  };
  std::vector<std::string> levels;
  for (int i = 0; i < CZorvanDlg::kLevelCount; ++i) {
    levels.push_back("level" + std::to_string(i + CZorvanDlg::kFewestDisks));
  }
  levels.push_back("back");
  const std::vector<Screen> screens = {
      {"menu", [](CZorvanDlg& d) { d.BackToMenu(); }, {"new_game", "info", "quit"}},
      {"level screen", [](CZorvanDlg& d) { d.NewGame(); }, levels},
      {"game screen", [](CZorvanDlg& d) { d.ChooseLevel(12); }, {"back"}},
  };
  for (const Screen& screen : screens) {
    screen.show(w.Dialog());
    const std::string where = Describe(c) + ", " + screen.name;
    std::vector<std::string> texts = screen.texts;
    texts.push_back("title_bar");
    // The buttons whose names are in their pictures draw them as text in the high-contrast look.
    if (c.highContrast) {
      texts.push_back("close");
      if (std::string(screen.name) == "game screen") texts.push_back("auto_solve");
    }
    std::string table = where + ":";
    // Where the look draws the close and auto-solve buttons as plain faces, each face against
    // the ground round it.
    if (c.highContrast) {
      w.Paint();
      for (const std::string& name : texts) {
        if (name != "close" && name != "auto_solve") continue;
        const Rect r = w.Named(name).AbsoluteRect();
        Measure face{name + " face"};
        const Point inside{r.left + 1, (r.top + r.bottom) / 2};
        for (const Point& p : w.FirstOtherPixels(inside.x, inside.y, true, false)) {
          if (p.x < r.left) face.Take(w.At(inside.x, inside.y), w.At(p.x, p.y));
        }
        Expect(face, floors.shape, where);
      }
    }
    for (const std::string& name : texts) {
      const Measure m = w.Text(name);
      Expect(m, name == "title_bar" ? floors.titleText : floors.text, where);
      table += Cell(name + " ", m.ratio);
    }
    std::printf("%s\n", table.c_str());
  }
}

// The keyboard's ring on every stop of every screen: its outer line against the face outside it
// or its inner line against the face inside, whichever stands out more, as the pair is seen.
TEST_P(Legibility, TheFocusRingOnEveryStop) {
  const Case c = GetParam();
  const Floors floors = c.highContrast ? kHighContrastFloors : kDefaultFloors;
  Window w(c.scale, c.highContrast);
  const std::vector<std::pair<const char*, std::function<void(CZorvanDlg&)>>> screens = {
      {"menu", [](CZorvanDlg& d) { d.BackToMenu(); }},
      {"level screen", [](CZorvanDlg& d) { d.NewGame(); }},
      {"game screen", [](CZorvanDlg& d) { d.ChooseLevel(6); }},
  };
  for (const auto& [screen, show] : screens) {
    show(w.Dialog());
    const std::string where = Describe(c) + ", " + screen;
    // The first Tab shows the ring on the first stop; each next one moves it on.
    const ATControl* first = nullptr;
    double worst = 1e9;
    for (int step = 0; step < 20; ++step) {
      w.Press(platform::Key::Tab);
      const ATControl* focused = w.Dialog().Focused();
      ASSERT_NE(focused, nullptr) << where;
      if (focused == first) break;
      if (first == nullptr) first = focused;
      // The board shows the keys' marker instead.
      if (focused == &w.Named("board")) continue;
      w.Paint();
      const Rect r = focused->AbsoluteRect();
      const int32_t y = (r.top + r.bottom) / 2;
      const Colour outer = w.At(r.left - 2, y);
      const Colour inner = w.At(r.left - 1, y);
      const Colour outside = w.At(r.left - 3, y);
      const Colour inside = w.At(r.left, y);
      Measure ring{"focus ring on the control at (" + std::to_string(r.left) + ", " +
                   std::to_string(r.top) + ")"};
      ring.Take(outer, outside);
      if (ContrastRatio(inner, inside) > ring.ratio) {
        ring = Measure{ring.element};
        ring.Take(inner, inside);
      }
      Expect(ring, floors.shape, where);
      worst = std::min(worst, ring.ratio);
    }
    std::printf("%s: focus ring at worst %.1f\n", where.c_str(), worst);
  }
}

// The ring on every button of every screen stands outside it: never on its face or its text, nor
// on a neighbour's face. Its pixels are those that change when only the ring goes, the button
// keeping the face the focus gave it.
TEST_P(Legibility, TheFocusRingStandsOutsideEveryButton) {
  const Case c = GetParam();
  Window w(c.scale, c.highContrast);
  const std::vector<std::pair<const char*, std::function<void(CZorvanDlg&)>>> screens = {
      {"menu", [](CZorvanDlg& d) { d.BackToMenu(); }},
      {"level screen", [](CZorvanDlg& d) { d.NewGame(); }},
      {"game screen", [](CZorvanDlg& d) { d.ChooseLevel(6); }},
  };
  // Over no button on any screen.
  const Point quiet{4, facts::kClientHeight - 4};
  const auto index = [](int32_t x, int32_t y) {
    return static_cast<size_t>(y) * facts::kClientWidth + static_cast<size_t>(x);
  };
  for (const auto& [screen, show] : screens) {
    // After the pointer the screen comes back with its focus hidden and no button hovered.
    const auto showHidden = [&w, &quiet, show = show] {
      w.PointTo(quiet.x, quiet.y);
      show(w.Dialog());
    };
    const ATControl* first = nullptr;
    int buttons = 0;
    for (int stop = 0; stop < 20; ++stop) {
      showHidden();
      ASSERT_EQ(w.Dialog().Focused(), nullptr) << screen;
      for (int tab = 0; tab <= stop; ++tab) w.Press(platform::Key::Tab);
      const ATControl* focused = w.Dialog().Focused();
      ASSERT_NE(focused, nullptr) << screen;
      if (focused == first) break;
      if (first == nullptr) first = focused;
      if (focused == &w.Named("board")) continue;
      ++buttons;
      auto& button = static_cast<ATImageControl&>(w.Writable(focused));
      w.Paint();
      if (const char* folder = std::getenv("ZORVAN_TEST_SCREENSHOTS")) {
        w.WritePng(std::string(folder) + "/ring-" + (c.highContrast ? "hc" : "default") + "-" +
                   screen + "-" + std::to_string(buttons) + "@" + std::to_string(c.scale) +
                   "x.png");
      }
      const std::vector<Colour> ringed = w.Pixels();
      ATImage* face = button.Image;
      showHidden();
      button.Image = face;
      w.Paint();
      const std::vector<Colour> bare = w.Pixels();
      const std::u16string text = button.Text;
      button.Text.clear();
      w.Paint();
      const std::vector<Colour> blank = w.Pixels();
      button.Text = text;

      const Rect r = focused->AbsoluteRect();
      const std::string where = Describe(c) + ", " + screen + ", the button at (" +
                                std::to_string(r.left) + ", " + std::to_string(r.top) + ")";
      const std::vector<ATControl*> stops = w.Dialog().FocusStops(w.Dialog().ActiveScreen());
      int ringPixels = 0;
      int misplaced = 0;
      for (int32_t y = 0; y < facts::kClientHeight; ++y) {
        for (int32_t x = 0; x < facts::kClientWidth; ++x) {
          const size_t i = index(x, y);
          if (ringed[i] == bare[i]) continue;
          ++ringPixels;
          std::string on;
          for (const ATControl* other : stops) {
            if (other == &w.Named("board") || !PtInRect(other->AbsoluteRect(), x, y)) continue;
            on = other == focused ? "its face" : "a neighbour's face";
          }
          if (bare[i] != blank[i]) on = "its text";
          if (on.empty()) continue;
          if (++misplaced <= 3)
            ADD_FAILURE() << where << ": ring pixel (" << x << ", " << y << ") on " << on;
        }
      }
      EXPECT_GT(ringPixels, 0) << where << ": no ring";
      EXPECT_EQ(misplaced, 0) << where << ": ring pixels on a face or a text";
    }
    EXPECT_GT(buttons, 0) << screen;
  }
}

// The setting turned on and off under a running game: each change repaints the whole window at
// once, and off again every pixel is the game's own look as before.
TEST(HighContrastSetting, EachChangeRepaintsAndTheGamesOwnLookComesBackWhole) {
  TestWindowHost host;
  CZorvanDlg dlg(&host, ShippedFiles{ZORVAN_RES_DIR "/image/", "", {}, "", ""});
  host.Open(dlg);
  dlg.ChooseLevel(6);
  host.PaintWindow();
  const auto pixels = [&host] {
    std::vector<Colour> all;
    for (int32_t y = 0; y < facts::kClientHeight; ++y) {
      for (int32_t x = 0; x < facts::kClientWidth; ++x) all.push_back(host.ClientPixelAt(x, y));
    }
    return all;
  };
  const std::vector<Colour> before = pixels();
  const Rect client{0, 0, facts::kClientWidth, facts::kClientHeight};
  const Point onBar{400, 60};

  host.ClearInvalidated();
  host.SetHighContrast(true);
  ASSERT_FALSE(host.Invalidated().empty());
  EXPECT_EQ(host.Invalidated().back(), client);
  host.PaintPending();
  EXPECT_EQ(host.ClientPixelAt(onBar.x, onBar.y), LookFor(true).ground.value_or(0));
  EXPECT_EQ(host.ClientPixelAt(200, 3), LookFor(true).titleBack);

  host.ClearInvalidated();
  host.SetHighContrast(false);
  ASSERT_FALSE(host.Invalidated().empty());
  EXPECT_EQ(host.Invalidated().back(), client);
  host.PaintPending();
  const std::vector<Colour> after = pixels();
  for (size_t i = 0; i < before.size(); ++i) {
    ASSERT_EQ(after[i], before[i])
        << "client pixel (" << i % facts::kClientWidth << ", " << i / facts::kClientWidth << ") "
        << Hex(after[i]) << " after the setting went off, " << Hex(before[i]) << " before";
  }
}

INSTANTIATE_TEST_SUITE_P(BothLooksAndScales, Legibility,
                         ::testing::Values(Case{1, false}, Case{2, false}, Case{1, true},
                                           Case{2, true}),
                         [](const ::testing::TestParamInfo<Case>& row) {
                           return std::string(row.param.highContrast ? "HighContrast" : "Default") +
                                  "Scale" + std::to_string(row.param.scale);
                         });

}  // namespace
