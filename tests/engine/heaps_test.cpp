/*
 * Checks the stack of named heaps that the game allocates from: which heap a name picks, what a
 * pop takes along and what is refused. Heap 0 is "main", and PushHeap puts a heap on top and makes
 * it active. Popping removes the chosen heap with everything above it, so the tests follow
 * g_nHeaps and the active heap through each step.
 */
#include "engine/memory/heaps.h"

#include <memory>

#include "engine/io/loader.h"
#include "platform/console.h"
#include "tests/support/console_test.h"

namespace {

using namespace qorMem;

class HeapsTest : public test::ConsoleTest {
 protected:
  static void PushAll(std::initializer_list<const char*> names) {
    for (const char* name : names) PushHeap(name, 100, MEM1);
  }
};

TEST_F(HeapsTest, PopTakesEveryHeapAboveTheActiveOne) {
  char* start = g_pMEM1FreeStart;
  PushAll({"a", "b"});
  // Each 100-byte heap takes 128 bytes of the region, so two take 256.
  EXPECT_EQ(g_pMEM1FreeStart, start + 256);
  SetActiveHeap("a");
  PopHeap();
  EXPECT_EQ(g_nHeaps, 1);
  EXPECT_EQ(g_pMEM1FreeStart, start);
  EXPECT_STREQ(GetActiveHeap(), "main");
}

TEST_F(HeapsTest, NamesPickTheLowestToActivateAndTheTopmostToPop) {
  PushAll({"a", "twin", "b", "twin", "c"});
  SetActiveHeap("twin");
  EXPECT_EQ(g_activeHeap, 2);
  // The heaps are main, a, twin, b, twin, c. This takes heap 4 and c above it, leaving four heaps
  // with heap 2 still active.
  PopNamedHeap("twin");
  EXPECT_EQ(g_nHeaps, 4);
  EXPECT_EQ(g_activeHeap, 2);

  SetActiveHeap("unknown");
  PopNamedHeap("unknown");
  EXPECT_EQ(g_nHeaps, 4);

  PopNamedHeap("twin");
  EXPECT_STREQ(GetActiveHeap(), "a");
}

TEST_F(HeapsTest, NamedAllocationLeavesTheActiveHeapActive) {
  PushHeap("far", 1024, MEM2);
  EXPECT_EQ(OSGetMEM2ArenaLo(), g_heaps[1].base + 1024);
  SetActiveHeap("main");
  EXPECT_GT(Allocate("", 0, 64, "far"), g_heaps[1].base);
  EXPECT_EQ(Allocate("", 0, 1024, "far"), nullptr);
  // An unknown name falls back to the active heap, here "main" in MEM1.
  EXPECT_LT(Allocate("", 0, 64, "unknown"), g_pMEM1End);
  EXPECT_STREQ(GetActiveHeap(), "main");
}

TEST_F(HeapsTest, FullRegionAndFullTableRefuse) {
  EXPECT_FALSE(PushHeap("huge", 8 << 20, MEM1));
  EXPECT_TRUE(test::TakeReports("huge"));
  while (g_nHeaps < g_maxHeaps) PushAll({"filler"});
  EXPECT_FALSE(PushHeap("extra", 100, MEM2));
  EXPECT_TRUE(test::TakeReports("extra"));
  EXPECT_STREQ(GetActiveHeap(), "filler");
}

TEST_F(HeapsTest, OnlyTheGamesNewComesFromTheActiveHeap) {
  InsertDisc({{"small", "abc"}, {"large", std::string(200, 'x')}});
  PushHeap("phase", 128, MEM1);
  EXPECT_FALSE(OSIsArenaAddress(std::make_unique<int>().get()));

  char* bytes = qorIO::Loader("small").ReadAll().data();
  EXPECT_EQ(bytes, g_heaps[1].base + 32);
  const uint32_t freeBefore = MEMGetFrmHeapFreeSize(g_heaps[1].handle);
  // Deleting gives nothing back to the heap. Its space returns when the heap is popped.
  delete[] bytes;
  EXPECT_EQ(MEMGetFrmHeapFreeSize(g_heaps[1].handle), freeBefore);

  EXPECT_EQ(qorIO::Loader("large").ReadAll().data(), nullptr);
  EXPECT_EQ(test::TakeReports("Error: p\n"), 1);
}

TEST_F(HeapsTest, HostResourcesEndWithTheirOwnHeap) {
  int released = 0;
  PushAll({"owner"});
  // The callback is tied to the heap that holds the address, so popping the heap above must not
  // run it.
  platform::ReleaseWithHeap(Allocate("", 0, 4), [&] { ++released; });
  PushAll({"above"});
  PopHeap();
  EXPECT_EQ(released, 0);
  PopHeap();
  EXPECT_EQ(released, 1);
}

#ifdef __SANITIZE_ADDRESS__
TEST_F(HeapsTest, ReadingPoppedMemoryIsCaught) {
  PushAll({"phase"});
  // volatile keeps the compiler from dropping the read in the death test, whose result is unused.
  const volatile char* block = static_cast<char*>(Allocate("", 0, 16));
  PopHeap();
  EXPECT_DEATH(static_cast<void>(*block), "use-after-poison");
}
#endif

}  // namespace
