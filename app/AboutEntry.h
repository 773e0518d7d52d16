// The system menu's About entry: adding it, and which system commands it answers to.
#pragma once

#include <string_view>

#include "app/Resources.h"
#include "platform/WindowHost.h"

// A separator and the entry with command IDM_ABOUTBOX; an empty text adds neither.
void AppendAboutEntry(platform::WindowHost& host, std::u16string_view text);

// The low four bits of a system command are the host's, so ids 16 to 31 all mean About.
constexpr bool IsAboutCommand(int id) { return (id & 0xFFF0) == IDM_ABOUTBOX; }
