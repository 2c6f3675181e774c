// Writes the game's videos: H.264 pictures and a lossless soundtrack in an MP4 file whose index
// comes first, so that a file cut short still plays up to the cut. Failures throw runtime_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace formats {

inline constexpr int kMovieFrameRate = 30;
inline constexpr int kMovieKeyFrameInterval = 30;

// Writes a movie without sound.
class MovieWriter {
 public:
  // The size must be even. A lower quantiser gives a finer picture and a larger file.
  MovieWriter(const std::filesystem::path& path, int width, int height, int quantiser = 23);
  ~MovieWriter();

  // width x height pixels, each 0x00RRGGBB, from the top row down.
  void AddFrame(std::span<const uint32_t> pixels);
  void Finish();

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

struct Soundtrack {
  std::span<const int16_t> samples;  // Interleaved; the first sounds with the first frame.
  int rate = 44100;
  int channels = 2;
};

// Copies a silent movie, adding a soundtrack that is cut or padded to the pictures' length.
void AddSoundtrack(const std::filesystem::path& silentMovie, const Soundtrack& soundtrack,
                   const std::filesystem::path& path);

}  // namespace formats
