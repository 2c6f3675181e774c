// The player's saved progress, and the big-endian image of it that the save file holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "frontend/data/unlocks.h"
#include "game/high_scores/high_scores.h"

namespace Frontend {

struct Profile {
  static constexpr size_t kImageSize = 36280;
  // A bit of m_unsavedChanges.
  static constexpr uint32_t kNewHighScore = 1;

  explicit Profile(const FEData& data);

  ProfileUnlocks& Unlocks(bool professional) { return professional ? m_professional : m_amateur; }
  const ProfileUnlocks& Unlocks(bool professional) const {
    return professional ? m_professional : m_amateur;
  }

  // The volume lives in the sound layer while the game runs: these fetch it and hand it back.
  // A profile that has just been loaded has nothing unsaved.
  void PreSave();
  void PostLoad();

  void WriteImage(std::span<uint8_t, kImageSize> image) const;
  // Whether the image's guard words are right.
  static bool IsValidImage(std::span<const uint8_t, kImageSize> image);
  // Gives false and changes nothing for an image that is not valid. Whatever else it holds, the
  // profile ends up with terminated strings and a volume from 0 to 1.
  [[nodiscard]] bool ReadImage(std::span<const uint8_t, kImageSize> image);
  // Gives a loaded profile what a new one starts with and it lacks: the starter couples at both
  // levels, and the built-in rows of songs that its table has none for. A save made while the
  // databases could not all be read lacks them; nothing that the save holds is taken away.
  void AddMissingDefaults(const FEData& data);

  ProfileUnlocks m_amateur;
  ProfileUnlocks m_professional;
  HighScores::HSManager m_highScores;
  bool m_saveEnabled = false;
  uint32_t m_unsavedChanges = 0;
  float m_volume = 1.0f;
};

}  // namespace Frontend
