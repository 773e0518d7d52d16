// The scene the dialog builds: rectangles from client and artwork sizes, screens and their child
// order, texts and fonts, the commands bound to each event list, and a start without artwork.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "board/Palette.h"

namespace {

using platform::MouseMessage;
using scene_test::ArtSizes;
using scene_test::FixtureArt;
using scene_test::Scene;

// Right and Bottom are edges, not sizes: a close button stored as 612, 6, 636, 30 is 24 wide and
// 24 high. The tables below write their expected rectangles the same way.
Rect RectOf(const ATControl& c) { return Rect{c.Left, c.Top, c.Right, c.Bottom}; }

// Every control of the scene by a readable name.
std::map<std::string, const ATControl*> ControlsOf(const CZorvanDlg& d) {
  // The pointers are borrowed from d, so the map must not outlive the dialog. The screens go in
  // first; a named control with one of these three names would replace its screen here.
  std::map<std::string, const ATControl*> controls{
      {"game_screen", d.m_pGameScreen.get()},
      {"menu_screen", d.m_pMenuScreen.get()},
      {"level_screen", d.m_pLevelScreen.get()},
  };
  for (const auto& [name, control] : d.NamedControls()) controls[name] = control;
  return controls;
}

// Rectangles of level buttons: a column of five at x from top y, rowStep apart.
void AddLevelColumn(std::map<std::string, Rect>& rects, int firstLevel, int32_t x, int32_t width,
                    int32_t top, int32_t rowStep, int32_t height) {
  for (int row = 0; row < 5; ++row) {
    // rowStep runs from top to top, so it includes the button's own height. With top 104 and
    // rowStep 52 the fifth row starts at 104 + 4 x 52 = 312. Names count up from firstLevel: 3
    // gives level3 to level7.
    const int32_t y = top + row * rowStep;
    rects["level" + std::to_string(firstLevel + row)] = Rect{x, y, x + width, y + height};
  }
}

struct LayoutCase {
  const char* name;
  int32_t width;
  int32_t height;
  ArtSizes art;
  // When false, art is not read and the scene gets an empty image folder.
  bool withArt;
  std::map<std::string, Rect> expected;  // the controls this case pins down
};

std::vector<LayoutCase> LayoutCases() {
  std::vector<LayoutCase> cases;

  // The menu buttons are 200 x 60 here: left (640 - 200) / 2 = 220, first top 400 / 5 + 24 = 104,
  // gap (3 x 400 / 5 - 3 x 60) / 2 = 30, so the tops run 104, 194, 284. The back button is half
  // that size, 100 x 30, and centred at (640 - 100) / 2 = 270. The close button ends 4 short of
  // the right edge: 640 - 4 - 24 = 612.
  LayoutCase example{"worked example, 640 x 400", 640, 400, scene_test::kExampleArt, true, {}};
  example.expected = {
      {"title_bar", {0, 0, 640, 30}},         {"close", {612, 6, 636, 30}},
      {"back", {270, 33, 370, 63}},           {"bar", {0, 30, 640, 100}},
      {"separator", {0, 100, 640, 101}},      {"background", {0, 101, 640, 400}},
      {"board", {0, 101, 640, 400}},          {"auto_solve", {30, 35, 126, 67}},
      {"menu_background", {0, 30, 640, 400}}, {"new_game", {220, 104, 420, 164}},
      {"info", {220, 194, 420, 254}},         {"quit", {220, 284, 420, 344}},
      {"game_screen", {0, 0, 640, 400}},      {"menu_screen", {0, 0, 640, 400}},
      {"level_screen", {0, 0, 640, 400}},
  };
  // Five half-size buttons share the same three fifths of the height: (240 - 5 x 30) / 4 = 22
  // between rows, so the step is 30 + 22 = 52.
  AddLevelColumn(example.expected, 3, 160, 100, 104, 52, 30);
  AddLevelColumn(example.expected, 8, 380, 100, 104, 52, 30);
  cases.push_back(example);

  // (3 x 200) / 5 - 3 x 81 = -123: the gap truncates to -61, so step is 20 and the buttons overlap.
  cases.push_back({"negative gap, height 200, button 81 high",
                   485,
                   200,
                   {{24, 24}, {200, 81}, {96, 32}},
                   true,
                   {{"new_game", {142, 64, 342, 145}},
                    {"info", {142, 84, 342, 165}},
                    {"quit", {142, 104, 342, 185}}}});

  // Odd sizes show where the divisions truncate. Half of 151 x 47 is 75 x 23, the back button
  // starts at (563 - 75) / 2 = 244, and the menu gap is (220 - 141) / 2 = 39, giving tops 97, 183,
  // 269. The order of operations matters: 3 x 367 / 5 is 220, but 3 x (367 / 5) is 219.
  LayoutCase odd{"odd sizes, 563 x 367, button 151 x 47", 563,  367,
                 {{17, 13}, {151, 47}, {95, 33}},         true, {}};
  odd.expected = {
      {"close", {542, 6, 559, 19}},      {"back", {244, 33, 319, 56}},
      {"auto_solve", {30, 35, 125, 68}}, {"board", {0, 101, 563, 367}},
      {"new_game", {206, 97, 357, 144}}, {"info", {206, 183, 357, 230}},
      {"quit", {206, 269, 357, 316}},
  };
  AddLevelColumn(odd.expected, 3, 140, 75, 97, 49, 23);
  AddLevelColumn(odd.expected, 8, 346, 75, 97, 49, 23);
  cases.push_back(odd);

  // Zero image sizes run through the same formulas and leave empty rectangles.
  LayoutCase missing{"every image missing, 485 x 299", 485, 299, {}, false, {}};
  missing.expected = {
      {"close", {481, 6, 481, 6}},        {"back", {242, 33, 242, 33}},
      {"auto_solve", {30, 35, 30, 35}},   {"bar", {0, 30, 485, 100}},
      {"background", {0, 101, 485, 299}}, {"new_game", {242, 83, 242, 83}},
      {"info", {242, 172, 242, 172}},     {"quit", {242, 261, 242, 261}},
  };
  // With no button height the whole 3 x 299 / 5 = 179 is shared out: 179 / 4 = 44 between rows.
  AddLevelColumn(missing.expected, 3, 121, 0, 83, 44, 0);
  AddLevelColumn(missing.expected, 8, 363, 0, 83, 44, 0);
  cases.push_back(missing);
  return cases;
}

class SceneLayoutTest : public scene_test::ExampleArtTest {};

TEST_F(SceneLayoutTest, RectanglesFollowClientAndArtworkSizes) {
  for (const LayoutCase& c : LayoutCases()) {
    SCOPED_TRACE(c.name);
    // Declared before scene and so destroyed after it: the picture object lives as long as the
    // dialog that was given its folder.
    std::unique_ptr<FixtureArt> pictures;
    if (c.withArt) pictures = std::make_unique<FixtureArt>(c.art);
    Scene scene(c.width, c.height,
                ShippedFiles{pictures ? pictures->Folder() : "", "", {}, "", ""});
    const auto controls = ControlsOf(scene.dlg);
    for (const auto& [name, rect] : c.expected) {
      // Has to be an assertion: at() below would throw for a name the scene lacks. It ends the
      // whole test, while a wrong rectangle is only recorded and the loop goes on.
      ASSERT_EQ(controls.count(name), 1u) << name;
      EXPECT_EQ(RectOf(*controls.at(name)), rect) << name;
    }
  }
}

TEST_F(SceneLayoutTest, ScreensHoldTheirChildrenInPaintOrderAndTheMenuIsActive) {
  Scene scene(*art);
  const CZorvanDlg& d = scene.dlg;
  // The lists compare pointers in order, so a swapped, extra or missing child fails. The title bar
  // and close button are the same objects on all three screens; the back button is shared by game
  // and levels, the menu background by menu and levels.
  const std::vector<ATControl*> game{
      d.Control("title_bar"), d.Control("bar"),  d.Control("separator"), d.Control("background"),
      d.Control("close"),     d.Control("back"), d.Control("board"),     d.Control("auto_solve")};
  const std::vector<ATControl*> menu{
      d.Control("title_bar"), d.Control("close"), d.Control("menu_background"),
      d.Control("new_game"),  d.Control("info"),  d.Control("quit")};
  std::vector<ATControl*> levels{d.Control("menu_background"), d.Control("title_bar"),
                                 d.Control("close")};
  for (size_t i = 0; i < scene_test::kLevelButtons; ++i) {
    levels.push_back(scene_test::LevelButton(d, i));
  }
  levels.push_back(d.Control("back"));

  // Read before any command runs, so this pins the starting screen. Each later comparison depends
  // on the call just above it, because ActiveScreen() follows the switch.
  EXPECT_EQ(d.ActiveScreenId(), "menu");
  EXPECT_EQ(d.ActiveScreen()->Children(), menu);
  scene.dlg.NewGame();
  EXPECT_EQ(d.ActiveScreen()->Children(), levels);
  scene.dlg.ChooseLevel(6);
  EXPECT_EQ(d.ActiveScreen()->Children(), game);
  EXPECT_EQ(d.Board().Children().size(), 6u);
}

// A button the table puts on a screen stands there, is heard there by its name, and nowhere else.
TEST_F(SceneLayoutTest, EveryButtonStandsAndIsHeardOnTheScreensItsRowNames) {
  Scene scene(*art);
  CZorvanDlg& d = scene.dlg;
  const struct {
    uint32_t screen;
    std::function<void()> show;
  } screens[] = {{kOnMenu, [&] { d.BackToMenu(); }},
                 {kOnLevels, [&] { d.NewGame(); }},
                 {kOnGame, [&] { d.ChooseLevel(3); }}};
  // The screen has to be shown first: both the child list and the accessible nodes are read from
  // the dialog's current state.
  for (const auto& on : screens) {
    on.show();
    std::map<int, std::u16string> heard;
    for (const auto& node : d.DescribeAccessible()) heard[node.id] = node.name;
    for (const SceneButton& button : SceneButtons()) {
      SCOPED_TRACE(button.name + " on screen " + std::to_string(on.screen));
      // screens is a set of bits, so a row with both kOnLevels and kOnGame set is expected on
      // either of those screens and not on the menu.
      const bool expected = (button.screens & on.screen) != 0;
      const auto& children = d.ActiveScreen()->Children();
      ATControl* const control = d.Control(button.name);
      ASSERT_NE(control, nullptr);
      // Counting, rather than searching, also catches a button added to the same screen twice.
      EXPECT_EQ(std::count(children.begin(), children.end(), control), expected ? 1 : 0);
      const auto node = heard.find(AccessibleScene::IdOf(button));
      // Stops the test on a mismatch, since node->second below must not be read through end().
      ASSERT_EQ(node != heard.end(), expected);
      if (expected) {
        EXPECT_EQ(node->second, button.SpokenName());
      }
    }
  }
}

TEST_F(SceneLayoutTest, TextsFontsAndColours) {
  Scene scene(*art);
  const CZorvanDlg& d = scene.dlg;

  const std::u16string title = d.Control("title_bar")->Text;
  // The prefix is 15 characters long: two spaces, six for the name, three for the dash with its
  // spaces and four for the version.
  EXPECT_EQ(title.substr(0, 15), u"  Zorvan - v1.0");
  EXPECT_GT(title.size(), 15u) << "the author credit follows the version";
  EXPECT_EQ(d.Control("title_bar")->TextFormat, kTextSingleLine | kTextVCenter);
  EXPECT_EQ(d.Control("title_bar")->TextColor, ToColour(facts::kTitleText));
  EXPECT_EQ(d.Control("title_bar")->BackColor, ToColour(facts::kTitleTan));
  EXPECT_EQ(d.Control("separator")->BackColor, ToColour(facts::kSeparatorYellow));
  EXPECT_TRUE(d.Control("separator")->DrawBackground);

  struct TextCase {
    const ATControl* button;
    std::u16string text;
    const platform::Font* font;
  };
  // Level numbers are padded to two places, so "Level  9" and "Level 10" are equally long. Indexes
  // 6 and 7 stand on either side of that change; index 0 is level 3 and index 9 is level 12.
  std::vector<TextCase> cases{
      {d.Control("back"), u"返回 主菜单", d.m_pTitleFont.get()},
      {d.Control("new_game"), u"新的游戏 New Game", d.m_pMenuFont.get()},
      {d.Control("info"), u"说  明 Info", d.m_pMenuFont.get()},
      {d.Control("quit"), u"退  出 Quit", d.m_pMenuFont.get()},
      {scene_test::LevelButton(d, 0), u"层数 Level  3", d.m_pLevelFont.get()},
      {scene_test::LevelButton(d, 6), u"层数 Level  9", d.m_pLevelFont.get()},
      {scene_test::LevelButton(d, 7), u"层数 Level 10", d.m_pLevelFont.get()},
      {scene_test::LevelButton(d, 9), u"层数 Level 12", d.m_pLevelFont.get()},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const TextCase& c = cases[i];
    EXPECT_TRUE(c.button->Text == c.text) << "case " << i;
    // Compares the font objects themselves. The level and title fonts have the same height, so a
    // button given the wrong one of the two shows up only by its pointer.
    EXPECT_EQ(c.button->Font, c.font) << "case " << i;
    EXPECT_EQ(c.button->TextFormat, kTextDefaultFormat) << "case " << i;
    EXPECT_EQ(c.button->TextColor, Rgb(0, 0, 0)) << "case " << i;
  }

  const platform::FontDescription& base = d.m_pTitleFont->Description();
  const platform::FontDescription& menu = d.m_pMenuFont->Description();
  EXPECT_EQ(base.PixelHeight, 16);
  EXPECT_EQ(base.Weight, 700);
  // 16 x 3 / 2 = 24. Multiplying first matters in integers: 3 / 2 on its own would be 1 and leave
  // the menu font at the base size.
  EXPECT_EQ(menu.PixelHeight, base.PixelHeight * 3 / 2);
  EXPECT_EQ(menu.Width, base.Width * 3 / 2);
  EXPECT_EQ(menu.Weight, 700);
  EXPECT_EQ(menu.Faces, base.Faces);
  EXPECT_NE(d.m_pLevelFont.get(), d.m_pTitleFont.get());
  EXPECT_EQ(d.m_pLevelFont->Description().PixelHeight, base.PixelHeight);
  // A reverse search limited to position 0 can match only at the start, so this asks which face
  // comes first and leaves the rest of the list free.
  EXPECT_EQ(base.Faces.rfind("宋体", 0), 0u) << base.Faces;
}

using Command = ATEventHandlerObject<CZorvanDlg, ATMouseEventArgs>::MethodType;

// Which command each mouse list of a control calls; null for a list that stays empty.
struct Wiring {
  const char* control;
  ATControl* target;
  Command click;
  Command enter;
  Command leave;
};

TEST_F(SceneLayoutTest, EachEventListCallsItsOneCommandOnTheDialog) {
  Scene scene(*art);
  CZorvanDlg& d = scene.dlg;
  const Command hover = &CZorvanDlg::OnButtonHover;
  const Command normal = &CZorvanDlg::OnButtonNormal;
  // The close button and Quit share one command, but only Quit changes its look under the pointer.
  // The close and auto-solve buttons must keep their enter and leave lists empty.
  std::vector<Wiring> table{
      {"title bar", d.Control("title_bar"), nullptr, nullptr, nullptr},
      {"close button", d.Control("close"), &CZorvanDlg::OnQuit, nullptr, nullptr},
      {"back button", d.Control("back"), &CZorvanDlg::OnBackToMenu, hover, normal},
      {"bar", d.Control("bar"), nullptr, nullptr, nullptr},
      {"separator", d.Control("separator"), nullptr, nullptr, nullptr},
      {"game background", d.Control("background"), nullptr, nullptr, nullptr},
      {"board", d.Control("board"), nullptr, nullptr, nullptr},
      {"auto-solve button", d.Control("auto_solve"), &CZorvanDlg::OnAutoSolve, nullptr, nullptr},
      {"menu background", d.Control("menu_background"), nullptr, nullptr, nullptr},
      {"New Game", d.Control("new_game"), &CZorvanDlg::OnNewGame, hover, normal},
      {"Info", d.Control("info"), &CZorvanDlg::OnInfo, hover, normal},
      {"Quit", d.Control("quit"), &CZorvanDlg::OnQuit, hover, normal},
  };
  for (size_t i = 0; i < scene_test::kLevelButtons; ++i) {
    table.push_back({"a level button", scene_test::LevelButton(d, i), &CZorvanDlg::OnLevelChosen,
                     hover, normal});
  }

  for (const Wiring& w : table) {
    const struct {
      const char* list;
      // A reference to the control's own list, so the handlers are looked at in place. The last
      // three rows expect nothing for every control: a command attached to MouseDown instead of
      // Click fails twice, once for each list.
      const ATEventList<ATMouseEventArgs>& handlers;
      Command expected;
    } lists[] = {
        {"Click", w.target->Click, w.click},
        {"MouseEnter", w.target->MouseEnter, w.enter},
        {"MouseLeave", w.target->MouseLeave, w.leave},
        {"MouseDown", w.target->MouseDown, nullptr},
        {"MouseMove", w.target->MouseMove, nullptr},
        {"MouseUp", w.target->MouseUp, nullptr},
    };
    for (const auto& l : lists) {
      if (l.expected == nullptr) {
        EXPECT_TRUE(l.handlers.empty()) << w.control << " " << l.list;
        continue;
      }
      // front() below needs a list that is not empty. Exactly one also catches a command attached
      // twice, which would run twice for each click.
      ASSERT_EQ(l.handlers.size(), 1u) << w.control << " " << l.list;
      // The list holds handlers by their base type; the cast brings back the target and method. It
      // gives null for a handler bound to another class.
      const auto* handler = dynamic_cast<const ATEventHandlerObject<CZorvanDlg, ATMouseEventArgs>*>(
          l.handlers.front().get());
      ASSERT_NE(handler, nullptr) << w.control << " " << l.list;
      EXPECT_EQ(handler->Target, &d) << w.control << " " << l.list;
      EXPECT_TRUE(handler->Method == l.expected) << w.control << " " << l.list;
    }
  }
}

// One counter is attached to all the buttons, so its count is the total over every screen shown.
class PaintCounter {
 public:
  void OnPainted(ATObject*, ATPaintEventArgs*) { ++count; }
  int count = 0;
};

TEST_F(SceneLayoutTest, WithoutArtworkTheTitleStillShowsAndNoImageButtonDrawsOrClicks) {
  const struct {
    const char* how;
    std::string folder;
  } cases[] = {
      {"image folder unknown", ""},
      {"image folder without the files", art->Folder() + "nothing-here/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Scene scene(485, 299, ShippedFiles{c.folder, "", {}, "", ""});
    CZorvanDlg& d = scene.dlg;
    std::vector<ATControl*> buttons{d.Control("close"), d.Control("auto_solve"),
                                    d.Control("back"),  d.Control("new_game"),
                                    d.Control("info"),  d.Control("quit")};
    for (size_t i = 0; i < scene_test::kLevelButtons; ++i) {
      buttons.push_back(scene_test::LevelButton(d, i));
    }
    PaintCounter paints;
    for (ATControl* button : buttons)
      AttachHandler(button->Painted, &paints, &PaintCounter::OnPainted);

    // The first letter picks the call that shows the screen, and the whole string is the id
    // expected afterwards.
    for (const char* screen : {"game", "levels", "menu"}) {
      if (screen[0] == 'g') d.ChooseLevel(6);
      if (screen[0] == 'l') d.NewGame();
      if (screen[0] == 'm') d.BackToMenu();
      scene.host.PaintWindow();
      // A press and release where each button's rectangle starts reaches none of them.
      for (ATControl* button : buttons) {
        scene.host.Mouse(MouseMessage::Move, 0, button->Left, button->Top);
        scene.host.Mouse(MouseMessage::LeftDown, kMouseLeftButton, button->Left, button->Top);
        scene.host.Mouse(MouseMessage::LeftUp, 0, button->Left, button->Top);
      }
      // A click that reached New Game, the back button or a level button would have switched the
      // screen; one on the close button or Quit would show in Ended() below.
      EXPECT_EQ(d.ActiveScreenId(), screen);
    }
    EXPECT_EQ(paints.count, 0);
    EXPECT_FALSE(scene.host.Ended());
    EXPECT_TRUE(scene.host.Timers().empty());

    // The strip is tan, with white text at its left.
    EXPECT_EQ(scene.host.ClientPixelAt(400, 2), ToColour(facts::kTitleTan));
    int white = 0;
    for (int32_t y = 0; y < 30; ++y) {
      // Adds one for each pixel that is exactly white; blends at the edges of the letters do not
      // count. The area has 200 x 30 = 6000 pixels, so a minimum of 20 leaves room for different
      // fonts.
      for (int32_t x = 0; x < 200; ++x)
        white += scene.host.ClientPixelAt(x, y) == Rgb(255, 255, 255);
    }
    EXPECT_GT(white, 20) << "the title text is drawn";
  }
}

}  // namespace
