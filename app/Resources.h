// The game's own texts and ids outside the scene: the system menu's About entry and the About box.
#pragma once

// The About entry's system command; the host keeps the low four bits for itself.
constexpr int IDM_ABOUTBOX = 0x0010;

// String 101: the About entry's text, '&' before its mnemonic.
constexpr char16_t IDS_ABOUTBOX[] = u"关于 Zorvan(&A)...";

constexpr char16_t kAboutTitle[] = u"关于 Zorvan";
constexpr char16_t kAboutProductLine[] = u"Zorvan，1.0 版";
// The notice line is this followed by the build's version.
constexpr char16_t kAboutNoticePrefix[] = u"一个移动圆盘的益智小游戏 · 版本 ";
constexpr char16_t kAboutButton[] = u"确定";
// What assistive technology is told: the names of the controls without visible text, and the
// announcements of a new screen, a refused move and a solved game.
constexpr char16_t kCloseButtonName[] = u"关闭 Close";
constexpr char16_t kAutoSolveButtonName[] = u"自动求解 Auto-solve";
constexpr char16_t kBoardName[] = u"棋盘 Board";
constexpr char16_t kPegNamePrefix[] = u"Peg ";
constexpr char16_t kEmptyPeg[] = u"empty";
constexpr char16_t kHoldingPrefix[] = u", holding disk ";
constexpr char16_t kSayMenu[] = u"主菜单 Main menu";
constexpr char16_t kSayLevels[] = u"选择层数 Choose a level";
// Followed by the number of disks.
constexpr char16_t kSayGamePrefix[] = u"游戏 Game, disks: ";
constexpr char16_t kSayRefused[] = u"不能放在较小的圆盘上 A disk cannot go onto a smaller one";
constexpr char16_t kSaySolved[] = u"完成 Solved";
