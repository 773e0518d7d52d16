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
