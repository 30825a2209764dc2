// A day in the classroom: 432,000 ticks (24 hours of 200 ms) of the real window in the
// headless host, with the trigger pressed in every pulse cycle as soon as the circuit rests.
// The heap after the first cycle and at the same moment of every later cycle must be the
// same: nothing may pile up, however long the simulation runs.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "support/headless_form.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer allocator's count of bytes in use (GCC ships no header declaring it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Every allocation through new and delete is counted, so that the soak can tell how many
// blocks and bytes are alive and how many blocks were made while the simulation ran.
std::atomic<long long> live_block_count{0};
std::atomic<long long> live_byte_count{0};
std::atomic<long long> allocation_count{0};

void* Allocate(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) {
    throw std::bad_alloc();
  }
  ++live_block_count;
  live_byte_count += static_cast<long long>(malloc_usable_size(p));
  ++allocation_count;
  return p;
}

void Free(void* p) {
  if (p != nullptr) {
    --live_block_count;
    live_byte_count -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
  }
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  Free(p);
}
void operator delete[](void* p) noexcept {
  Free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Free(p);
}

namespace monostabil::testing {
namespace {

#if defined(MONOSTABIL_SOAK_TICKS)
constexpr int64_t kSoakTicks = MONOSTABIL_SOAK_TICKS;
#else
constexpr int64_t kSoakTicks = 432'000;  // 24 hours of 200 ms ticks
#endif
constexpr int kTickMs = 200;

struct HeapFigures {
  long long heap_bytes = 0;   // bytes the allocator counts as handed out, C and C++ alike
  long long live_blocks = 0;  // blocks made by new and not yet deleted
  long long live_bytes = 0;   // their usable bytes
};

HeapFigures Measure() {
#if defined(__SANITIZE_ADDRESS__)
  const long long heap = static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 info = mallinfo2();
  // Small blocks come from the heap, large ones (pictures, the frame) are mapped one by one.
  const long long heap = static_cast<long long>(info.uordblks + info.hblkhd);
#endif
  return HeapFigures{heap, live_block_count.load(), live_byte_count.load()};
}

HeapFigures Highest(const HeapFigures& a, const HeapFigures& b) {
  return HeapFigures{std::max(a.heap_bytes, b.heap_bytes), std::max(a.live_blocks, b.live_blocks),
                     std::max(a.live_bytes, b.live_bytes)};
}

// glibc keeps small freed blocks in per-thread caches that its heap figure still counts as
// in use, so that figure is exact only with the caches off (as CTest runs the soak) or with
// the sanitizers' allocator.
bool HeapFigureIsExact() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#else
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  return tunables != nullptr && std::strstr(tunables, "glibc.malloc.tcache_count=0") != nullptr;
#endif
}

std::string Text(const HeapFigures& f) {
  return std::to_string(f.heap_bytes) + " heap bytes, " + std::to_string(f.live_blocks) +
         " blocks of " + std::to_string(f.live_bytes) + " bytes from new";
}

TEST(SoakTest, ADayOfPulsesLeavesTheHeapAsItWas) {
  HeadlessForm w;
  const Rect button5 = w.form->Button5->WindowRect();
  const Point trigger{button5.left + button5.width / 2, button5.top + button5.height / 2};
  const CircuitModel& model = w.form->Model();
  w.ClickStartStop();
  w.host->TakeComposedRects();

  int64_t ticks = 0;
  int triggers = 0;
  int pulses_ended = 0;
  HeapFigures first{};
  HeapFigures highest{};
  long long allocations_at_first = 0;
  while (ticks < kSoakTicks) {
    const int32_t state = model.CircuitState;
    w.host->Advance(kTickMs);
    // A real window takes the composed rectangles whenever it presents them.
    w.host->TakeComposedRects();
    ++ticks;
    if (state == StateTiming && model.CircuitState == StateRecovery) {
      ++pulses_ended;
    }
    // The circuit rests with the capacitor full: the next pulse cycle begins here.
    if (FullyCharged(model) && model.CircuitState != StateTiming) {
      const HeapFigures now = Measure();
      if (triggers == 1) {
        first = now;
        highest = now;
        allocations_at_first = allocation_count.load();
      } else if (triggers > 1) {
        highest = Highest(highest, now);
      }
      w.host->Click(trigger.x, trigger.y);
      w.host->TakeComposedRects();
      ++triggers;
    }
  }
  const HeapFigures last = Measure();
  const long long allocations = allocation_count.load() - allocations_at_first;
  std::printf(
      "%lld ticks, %d triggers, %d pulses ended\nafter the first cycle: %s\nhighest at a later "
      "cycle start: %s\nat the end: %s\n%lld blocks made (and freed) after the first cycle\n",
      static_cast<long long>(ticks), triggers, pulses_ended, Text(first).c_str(),
      Text(highest).c_str(), Text(last).c_str(), allocations);
  RecordProperty("after_first_cycle", Text(first));
  RecordProperty("highest_later", Text(highest));

  // A cycle of 300 kOhm and 50 uF lasts about 70 ticks; every trigger but perhaps the last
  // must have run its pulse to the end.
  EXPECT_GT(triggers, static_cast<int>(kSoakTicks / 80));
  EXPECT_GE(pulses_ended, triggers - 1);
  EXPECT_LE(highest.live_blocks, first.live_blocks);
  EXPECT_LE(highest.live_bytes, first.live_bytes);
  EXPECT_LE(last.live_blocks, first.live_blocks);
  EXPECT_LE(last.live_bytes, first.live_bytes);
  if (HeapFigureIsExact()) {
    EXPECT_LE(highest.heap_bytes, first.heap_bytes);
    EXPECT_LE(last.heap_bytes, first.heap_bytes);
  } else {
    std::printf("the heap figure counts cached free blocks here; it is shown, not compared\n");
  }
}

}  // namespace
}  // namespace monostabil::testing
