/*
 * Converts the profile to and from a byte image of fixed size. One set of Transfer templates walks
 * the fields in file order, and passing an ImageWriter or an ImageReader decides the direction, so
 * reading and writing share one layout. For saving, PreSave has to come before WriteImage to catch
 * the current volume. For loading, ReadImage checks the guard words before it changes anything,
 * and PostLoad then hands the volume to the sound layer.
 */
#include "frontend/data/profile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "media/sound/dance_sound.h"

namespace Frontend {
namespace {

constexpr size_t kWordSize = 4;
constexpr size_t kUnlocksSize = 652;
constexpr size_t kReservedSize = 64;

uint32_t BigEndianWord(const uint8_t* bytes) {
  return uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

// The two directions in which the Transfer functions below walk an image.
class ImageWriter {
 public:
  explicit ImageWriter(uint8_t* image) : m_next(image) {}

  void Word(auto value) {
    // The bit_cast compiles only for four-byte types, so a Word always fills four bytes;
    // 0x01020304 is stored as 01 02 03 04 whatever the machine's byte order.
    const auto bits = std::bit_cast<uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) *m_next++ = static_cast<uint8_t>(bits >> shift);
  }
  void Flag(bool value) { *m_next++ = value; }
  void Text(std::span<const char> text) { m_next = std::ranges::copy(text, m_next).out; }
  void Padding(size_t size) { m_next = std::fill_n(m_next, size, 0); }

 private:
  uint8_t* m_next;
};

class ImageReader {
 public:
  explicit ImageReader(const uint8_t* image) : m_next(image) {}

  template <class Value>
  void Word(Value& value) {
    value = std::bit_cast<Value>(BigEndianWord(m_next));
    m_next += kWordSize;
  }
  // Any byte but 0 reads as true, so the bool never holds a stray value.
  void Flag(bool& value) { value = *m_next++ != 0; }
  void Text(std::span<char> text) {
    std::memcpy(text.data(), m_next, text.size());
    // The last byte is overwritten, so text that fills its whole array loses its last character
    // but is terminated.
    text.back() = '\0';
    m_next += text.size();
  }
  void Padding(size_t size) { m_next += size; }

 private:
  const uint8_t* m_next;
};

// These four are the file format: every field, in order, with no gap but the padding they name.
void TransferUnlocks(auto& image, auto& unlocks) {
  image.Word(unlocks.m_magic1);
  for (auto& name : unlocks.m_unlocked.m_names) image.Text(name);
  for (auto& name : unlocks.m_completed.m_names) image.Text(name);
  image.Flag(unlocks.m_everybodyUnlocked);
  image.Padding(3);
  image.Word(unlocks.m_magic2);
}

void TransferScore(auto& image, auto& score) {
  auto& data = score.m_data;
  image.Word(data.m_score);
  image.Word(data.m_completed);
  image.Word(data.m_perfectHit);
  image.Word(data.m_hitDelta);
  image.Word(data.m_flairHit);
  image.Word(data.m_linkHit);
  image.Word(data.m_comboMultiplier);
  image.Word(data.m_gesturePerformance);
  image.Word(data.m_highestComboMultiplier);
  image.Word(data.m_longestCombo);
  for (auto& mark : data.m_marks) image.Word(mark);
  image.Text(score.m_initials);
  image.Padding(2);
}

void TransferHighScores(auto& image, auto& table) {
  for (auto& entry : table.m_entries) {
    image.Text(entry.m_songCode);
    image.Text(entry.m_characterCode);
    for (auto& score : entry.m_scores) TransferScore(image, score);
  }
  image.Flag(table.m_modified);
  for (auto& recorded : table.m_initialsRecorded) image.Flag(recorded);
  for (auto& initials : table.m_playerInitials) image.Text(initials);
  image.Padding(3);
}

// The cursor is taken by value and passed on by reference, so each part starts where the one
// before stopped: the unlocks at 0 and 652, the reserved bytes at 1304 and the high scores at
// 1368.
void TransferProfile(auto image, auto& profile) {
  TransferUnlocks(image, profile.m_amateur);
  TransferUnlocks(image, profile.m_professional);
  image.Padding(kReservedSize);
  TransferHighScores(image, profile.m_highScores);
  image.Flag(profile.m_saveEnabled);
  image.Padding(3);
  image.Word(profile.m_unsavedChanges);
  image.Word(profile.m_volume);
}

// The records in memory have the same sizes as in the file, so one that grows is caught here.
static_assert(sizeof(ProfileUnlocks) == kUnlocksSize);
// The reserved bytes exist only in the file, so Profile itself takes 36280 - 64 = 36216 bytes.
static_assert(sizeof(Profile) + kReservedSize == Profile::kImageSize);

bool GuardsAreIntact(const uint8_t* unlocks) {
  return BigEndianWord(unlocks) == ProfileUnlocks::kMagic1 &&
         BigEndianWord(unlocks + kUnlocksSize - kWordSize) == ProfileUnlocks::kMagic2;
}

}  // namespace

Profile::Profile(const FEData& data) : m_amateur(data), m_professional(data), m_highScores(data) {}

void Profile::PreSave() { m_volume = DanceSound::getUserVolume(); }

void Profile::PostLoad() {
  // The file was written while its own changes still counted as unsaved.
  m_unsavedChanges = 0;
  DanceSound::setUserVolume(m_volume);
}

void Profile::WriteImage(std::span<uint8_t, kImageSize> image) const {
  TransferProfile(ImageWriter(image.data()), *this);
}

bool Profile::IsValidImage(std::span<const uint8_t, kImageSize> image) {
  return GuardsAreIntact(&image[0]) && GuardsAreIntact(&image[kUnlocksSize]);
}

bool Profile::ReadImage(std::span<const uint8_t, kImageSize> image) {
  if (!IsValidImage(image)) return false;
  TransferProfile(ImageReader(image.data()), *this);
  // A NaN would pass through clamp, since comparisons with it are false, so it is tested first. A
  // stored 1.7 becomes 1, and NaN gives full volume too.
  m_volume = std::isnan(m_volume) ? 1.0f : std::clamp(m_volume, 0.0f, 1.0f);
  return true;
}

// Has to follow ReadImage, which overwrites the tables that this fills in.
void Profile::AddMissingDefaults(const FEData& data) {
  m_amateur.UnlockStarters(data);
  m_professional.UnlockStarters(data);
  m_highScores.AddMissingSongs(data);
}

}  // namespace Frontend
