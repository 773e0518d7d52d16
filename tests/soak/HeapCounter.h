// Live heap allocations made through operator new, counted by the soak test's own replacement of
// the global operator new and delete.
#pragma once

#include <cstddef>

struct HeapUse {
  long long blocks = 0;
  long long bytes = 0;
};

// What operator new has handed out and not yet had back, over every thread of the program.
HeapUse LiveHeap();
