/*
 * Turns a recipe's frame function into a movie, and adds a soundtrack if the job has a key for
 * one. Footage draws one frame at a time on a single canvas, and WritePictures hands them to the
 * movie writer in order. The soundtrack passes through the cache and has two uses: when the job
 * sets no seconds, Footage takes the length and each frame's loudness from it, and WriteVideo
 * joins it to the finished pictures.
 */
#include "tools/disc/video.h"

#include <cmath>
#include <cstring>

#include "platform/formats/movie_writer.h"
#include "tools/disc/picture/binding.h"

namespace disc {
namespace {

using formats::kMovieFrameRate;

constexpr int kDefaultQuantiser = 24;
constexpr double kFullScale = 32768;
// Fourteen bits leave the noise 84 dB down, and make the soundtracks a quarter smaller.
constexpr int kKeptSampleBits = ~3;

// As the cache keeps a soundtrack: this, then the samples.
struct SoundFormat {
  int rate;
  int channels;
};

struct Sound {
  SoundFormat format;
  std::vector<int16_t> samples;
};

void RecordSoundtrack(const Job& job, const fs::path& path) {
  lua_State* lua = job.PushField("soundtrack");
  job.Call(0, 3);
  size_t size = 0;
  // Lua owns these bytes, so the results stay on the stack until the file is written.
  const char* samples = lua_tolstring(lua, -3, &size);
  const SoundFormat format = {static_cast<int>(lua_tointeger(lua, -2)),
                              static_cast<int>(lua_tointeger(lua, -1))};
  // At a rate of 0 the loop in LoudnessByFrame would never advance; from the frame rate upwards,
  // each full frame has at least one sample.
  if (!samples || format.rate < kMovieFrameRate || format.channels < 1 || format.channels > 2) {
    throw std::runtime_error("soundtrack must return samples, a rate and 1 or 2 channels");
  }
  std::string bytes(reinterpret_cast<const char*>(&format), sizeof format);
  WriteFile(path, bytes.append(samples, size));
  lua_pop(lua, 3);
}

Sound GetSoundtrack(const Job& job, const Cache& cache) {
  const std::string bytes = ReadFile(
      cache.Get(job.soundtrackKey, [&](const fs::path& path) { RecordSoundtrack(job, path); }));
  // What follows the header is whole 16-bit samples; an odd last byte is dropped.
  Sound sound = {{}, std::vector<int16_t>((bytes.size() - sizeof(SoundFormat)) / sizeof(int16_t))};
  std::memcpy(&sound.format, bytes.data(), sizeof(SoundFormat));
  std::memcpy(sound.samples.data(), bytes.data() + sizeof(SoundFormat),
              std::span(sound.samples).size_bytes());
  return sound;
}

// The root mean square during each frame, 0 to 1.
std::vector<double> LoudnessByFrame(const Sound& sound) {
  const size_t samplesPerSecond = sound.format.rate * sound.format.channels;
  std::vector<double> loudness;
  for (size_t at = 0; at < sound.samples.size();) {
    // Each end is worked out from the start of the sound, so rounding never adds up. At 30 frames
    // a second, 16000 samples would end at 533, 1066 and 1600, giving frames of 533, 533 and 534.
    const size_t end = (loudness.size() + 1) * samplesPerSecond / kMovieFrameRate;
    double energy = 0;
    for (; at < std::min(end, sound.samples.size()); ++at) energy += std::pow(sound.samples[at], 2);
    // Divides by a full frame's samples even when the last frame is cut short, so a short tail
    // reads as quieter.
    loudness.push_back(std::sqrt(energy * kMovieFrameRate / samplesPerSecond) / kFullScale);
  }
  return loudness;
}

void WritePictures(const Job& job, const Cache& cache, const fs::path& path) {
  Footage footage(job, cache);
  formats::MovieWriter movie(path, *job.Number("width"), *job.Number("height"),
                             job.Number("quantiser").value_or(kDefaultQuantiser));
  for (int frame = 0; frame < footage.frames(); ++frame) {
    movie.AddFrame(footage.Draw(frame).Pixels());
  }
  movie.Finish();
}

}  // namespace

Footage::Footage(const Job& job, const Cache& cache)
    : m_job(job), m_canvas(*job.Number("width"), *job.Number("height"), 1) {
  if (const std::optional<double> seconds = job.Number("seconds")) {
    m_frames = std::lround(*seconds * kMovieFrameRate);
  } else {
    m_loudness = LoudnessByFrame(GetSoundtrack(job, cache));
    m_frames = std::ssize(m_loudness);
  }
  if (m_frames < 1) throw std::runtime_error("the video has no frames");
  // With a length from seconds there is no loudness yet, and this fills in 0 for each frame, so
  // that Draw can look up any frame below m_frames.
  m_loudness.resize(m_frames);
}

const Canvas& Footage::Draw(int frame) {
  m_canvas.Clear();
  lua_State* lua = m_job.PushField("frame");
  PushCanvas(lua, m_canvas);
  lua_pushnumber(lua, static_cast<double>(frame) / kMovieFrameRate);
  lua_pushnumber(lua, static_cast<double>(m_frames) / kMovieFrameRate);
  lua_pushnumber(lua, m_loudness.at(frame));
  // The canvas outlives the frame, so a transform, clip or colour that the recipe leaves set must
  // not reach the next one.
  cairo_save(m_canvas.cairo());
  m_job.Call(4, 0);
  cairo_restore(m_canvas.cairo());
  m_canvas.Check();
  return m_canvas;
}

void WriteVideo(const Job& job, const Cache& cache, const fs::path& path) {
  if (job.soundtrackKey.empty()) return WritePictures(job, cache, path);
  // The silent movie has its own cache entry, so the pictures need not be drawn again if a later
  // step fails.
  const fs::path pictures =
      cache.Get(job.picturesKey, [&](const fs::path& file) { WritePictures(job, cache, file); });
  Sound sound = GetSoundtrack(job, cache);
  // Clears the low two bits, so 1003 becomes 1000 and -1 becomes -4. Only this copy changes: the
  // cached samples, from which loudness is measured, keep all their bits.
  for (int16_t& sample : sound.samples) sample &= kKeptSampleBits;
  formats::AddSoundtrack(pictures, {sound.samples, sound.format.rate, sound.format.channels}, path);
}

}  // namespace disc
