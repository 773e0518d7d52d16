// The ids of the program's resources, for the resource script and the code that loads them: macros,
// because the resource compiler reads nothing but the preprocessor's.
#pragma once

#define ZORVAN_ABOUT_TEMPLATE 100
#define ZORVAN_ABOUT_ENTRY_TEXT 101
#define ZORVAN_MAIN_TEMPLATE 102
#define ZORVAN_ICON 128
