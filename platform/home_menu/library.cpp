// The Home menu library's calls. Before HBMCreate there is no menu, and opening it goes straight
// back to the game.

#include <optional>

#include "platform/home_menu.h"
#include "platform/home_menu/chimes.h"
#include "platform/home_menu/menu.h"

using namespace platform::home_menu;

namespace {

struct Library {
  std::optional<Menu> menu;
  std::optional<Chimes> chimes;
  KPADPoint adjust;
  bool blackedOut = false;
};

// Never destroyed: the sound device may still be playing from it when the process ends.
Library& TheLibrary() {
  static auto* library = new Library;
  return *library;
}

}  // namespace

void HBMCreate(const HBMDataInfo* info) {
  TheLibrary().menu.emplace(*info);
  TheLibrary().adjust = info->adjust;
  TheLibrary().blackedOut = false;
}

void HBMDelete() { TheLibrary().menu.reset(); }

void HBMSetAdjustFlag(bool adjust) {
  const KPADPoint scale = adjust ? TheLibrary().adjust : KPADPoint{1.0f, 1.0f};
  if (auto& menu = TheLibrary().menu) menu->layout.stretch = {scale.x, scale.y};
}

void HBMInit() {
  if (auto& menu = TheLibrary().menu) menu->Open();
}

HBMSelection HBMCalc(const HBMControllerData* controllers) {
  auto& menu = TheLibrary().menu;
  return menu ? menu->Update(*controllers) : kHBMBackToGame;
}

void HBMDraw() {
  if (TheLibrary().blackedOut) return Layout::FillScreen(0x000000, 1.0f);
  if (const auto& menu = TheLibrary().menu) menu->Draw();
}

void HBMStartBlackOut() {
  TheLibrary().blackedOut = true;
  HBMDeleteSound();
}

// The chimes are worked out as they play, and need none of the memory.
void HBMCreateMemorySound(const void* archive, void* /*memory*/, uint32_t /*memorySize*/) {
  TheLibrary().chimes.emplace(ReadTable(archive));
}

void HBMDeleteSound() { TheLibrary().chimes.reset(); }

void HBMUpdateSound() {
  Library& library = TheLibrary();
  if (library.menu && library.chimes) library.chimes->Play(library.menu->TakeSound());
}
