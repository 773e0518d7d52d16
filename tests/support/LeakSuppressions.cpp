// Under LeakSanitizer, ignores what fontconfig keeps for the life of the process; leaks of our
// own are still reported.

// The name is the sanitizer runtime's hook.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
