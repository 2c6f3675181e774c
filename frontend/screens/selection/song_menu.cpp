/*
 * Builds the wheel's items from lists of songs and shows each as its title or, when locked, as a
 * lock label. Locks come from the profile through RefreshLocks, not from the constructors, so it
 * has to run after songs are added or progress changes.
 */
#include "frontend/screens/selection/song_menu.h"

#include "frontend/frontend.h"

namespace Frontend {
namespace {

constexpr float kItemMargin = 0.02f;

}  // namespace

SongSelectMenuItem::SongSelectMenuItem(const TextureSet& textures, const SongData& song,
                                       float margin)
    : m_song(song),
      m_title(textures, song.mNameKey),
      m_lock(&textures.m_lockedText),
      m_margin(margin) {}

void SongSelectMenuItem::Update() {
  m_title.Update();
  m_lock.Update();
  m_title.ShowText(!m_bLocked);
}

void SongSelectMenuItem::Render(const qorMath::AABBox& box) const {
  m_title.Render(box);
  if (m_bLocked) m_lock.Render(box);
}

void SongSelectMenuItem::SetFocus(bool focus) {
  MenuItem::SetFocus(focus);
  // The base class is told the real focus, but a locked item's title is never given it.
  m_title.SetFocus(focus && !m_bLocked);
}

// Like their screen, the items last for the whole run.
SongSelectMenu::SongSelectMenu(Frontend& fe, const SongDB& songs) : m_fe(fe) {
  for (const SongData* song : songs) {
    auto* item = new SongSelectMenuItem(fe.m_textures, *song, kItemMargin);
    if (QOR_ASSERT(item)) Append(item);
  }
  MakeLoop();
  m_bStopOnLocked = true;
  m_bDPad = true;
}

void SongSelectMenu::PrependList(const SongDB& songs) {
  // Runs backwards because each Prepend goes to the front: for A, B, C it adds C, then B, then A,
  // which leaves A, B, C.
  for (int i = songs.Num() - 1; i >= 0; --i) {
    auto* item = new SongSelectMenuItem(m_fe.m_textures, *songs[i], 0.0f);
    if (QOR_ASSERT(item)) Prepend(item);
  }
}

void SongSelectMenu::RefreshLocks() {
  for (MenuItem& item : *this) {
    // The cast relies on the menu holding nothing but SongSelectMenuItem, which is what the
    // constructor and PrependList add.
    const SongData& song = static_cast<SongSelectMenuItem&>(item).GetSong();
    item.SetLock(!m_fe.m_profile.m_amateur.SongUnlocked(m_fe.m_data.m_pairSongs, song));
  }
}

const SongData* SongSelectMenu::Song() const {
  return m_pCurrent ? &static_cast<const SongSelectMenuItem*>(m_pCurrent)->GetSong() : nullptr;
}

}  // namespace Frontend
