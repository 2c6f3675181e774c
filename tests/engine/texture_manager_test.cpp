/*
 * Checks that loads of the same name share one texture, that a texture loaded in a game phase
 * lives in the heap of that phase, and that a bad file gives the handle 0. GetState is the number
 * of textures held, and SetState with an earlier value forgets those loaded since.
 */
#include "engine/gfx/texture_manager.h"

#include "engine/io/io.h"
#include "engine/memory/heaps.h"
#include "tests/support/screen.h"

namespace test {
namespace {

class Textures : public GraphicsTest {
 protected:
  Textures() {
    const std::string whole = SolidTextureFile(8, 4, kOpaqueWhite);
    InsertDisc({{"a.tpl", whole},
                {"b.tpl", whole},
                {"c.tpl", whole},
                {"test/ostrich.tpl", whole},
                {"cut.tpl", whole.substr(0, whole.size() - 1)}});
  }
};

TEST_F(Textures, AreSharedUntilEveryLoadHasBeenFreed) {
  const TextureHandle a = TextureManager::LoadTexture("a");
  const TextureHandle b = TextureManager::LoadTexture("b");
  const TextureHandle c = TextureManager::LoadTexture("c");
  EXPECT_EQ(qorGlGetTextureWidth(a), 8);
  EXPECT_EQ(qorGlGetTextureHeight(a), 4);
  EXPECT_EQ(TextureManager::LoadTexture("a"), a);

  TextureManager::FreeTexture(b);
  // The texture was loaded twice, so this leaves one load open. With b gone, a and c make the
  // state 2.
  TextureManager::FreeTexture(a);
  EXPECT_EQ(TextureManager::GetState(), 2);
  TextureManager::FreeTexture(a);
  EXPECT_EQ(TextureManager::GetState(), 1);
  EXPECT_NE(TextureManager::LoadTexture("a"), a);
  EXPECT_EQ(TextureManager::LoadTexture("c"), c);
}

TEST_F(Textures, OfAPhaseLiveInItsHeapAndAreForgottenWithIt) {
  const uint32_t mainFree = MEMGetFrmHeapFreeSize(qorMem::g_heaps[0].handle);
  const TextureHandle lasting = TextureManager::LoadTexture("a");
  EXPECT_EQ(MEMGetFrmHeapFreeSize(qorMem::g_heaps[0].handle), mainFree);
  EXPECT_TRUE(qorMem::IsActiveHeap("main"));

  const int state = TextureManager::GetState();
  qorMem::PushHeap("game", 0x10000, qorMem::MEM2);
  const void* data = qorGlGetTextureData(TextureManager::LoadTexture("b"));
  EXPECT_GT(data, qorMem::g_heaps[qorMem::g_activeHeap].base);
  // Done before PopHeap, while the memory of b still exists. The state can only be taken back: a
  // value above the number held is reported below.
  TextureManager::SetState(state);
  qorMem::PopHeap();

  EXPECT_EQ(TextureManager::GetState(), state);
  EXPECT_EQ(TextureManager::LoadTexture("a"), lasting);
  TextureManager::SetState(state + 1);
  EXPECT_EQ(TakeReports("Error: t\n"), 1);
}

TEST_F(Textures, ThatAreMissingOrDamagedAreNamedAndGiveNoHandle) {
  for (const std::string name : {"absent", "cut"}) {
    EXPECT_EQ(TextureManager::LoadTexture(name.c_str()), 0u);
    EXPECT_EQ(TakeReports(name + ".tpl"), 1);
  }
  TextureManager::LoadTexture("a.tpl");
  EXPECT_EQ(TakeReports("!= '.'"), 1);
  // The extension was added a second time; this clears the report of the file that was not found.
  TakeReports("a.tpl.tpl");
  EXPECT_EQ(TextureManager::GetState(), 0);

  const TextureHandle placeholder = TextureManager::LoadTexture("test/ostrich");
  IO::UseHostDrive(true);
  // With the host drive on, a missing file gives the placeholder's handle instead of 0.
  EXPECT_EQ(TextureManager::LoadTexture("absent"), placeholder);
}

}  // namespace
}  // namespace test
