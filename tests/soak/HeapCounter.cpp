// Replaces the global operator new and delete with ones that keep a running count of live
// blocks and bytes. Each block carries its size in a header as wide as the strictest alignment.
#include "tests/soak/HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kHeader = alignof(std::max_align_t);

// The counters have to exist before the first allocation of any static constructor.
std::atomic<long long>& Blocks() {
  static std::atomic<long long> blocks{0};
  return blocks;
}
std::atomic<long long>& Bytes() {
  static std::atomic<long long> bytes{0};
  return bytes;
}

void* Allocate(std::size_t size) noexcept {
  void* raw = std::malloc(size + kHeader);
  if (raw == nullptr) return nullptr;
  *static_cast<std::size_t*>(raw) = size;
  Blocks().fetch_add(1, std::memory_order_relaxed);
  Bytes().fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
  return static_cast<char*>(raw) + kHeader;
}

void Release(void* block) noexcept {
  if (block == nullptr) return;
  void* raw = static_cast<char*>(block) - kHeader;
  Blocks().fetch_sub(1, std::memory_order_relaxed);
  Bytes().fetch_sub(static_cast<long long>(*static_cast<std::size_t*>(raw)),
                    std::memory_order_relaxed);
  std::free(raw);
}

void* AllocateOrThrow(std::size_t size) {
  void* block = Allocate(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

}  // namespace

HeapUse LiveHeap() {
  return HeapUse{Blocks().load(std::memory_order_relaxed), Bytes().load(std::memory_order_relaxed)};
}

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
