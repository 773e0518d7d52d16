// Starts the game.
#include <cstdio>

int main() {
  std::puts("Zorvan: the main window is not built yet.");
  return 0;
}
