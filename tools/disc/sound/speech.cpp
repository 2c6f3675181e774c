/*
 * Turns text into speech with one of four Flite voices and brings the result to the builder's
 * rate. Speak looks up the voice, sets its pitch and pace, and lets Flite make a mono wave. That
 * wave is then spread out to 48 kHz, filtered and copied to both channels.
 */
#include "tools/disc/sound/speech.h"

#include <flite/flite.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "tools/disc/sound/biquad.h"

// Flite installs no header for its voices.
extern "C" {
cst_voice* register_cmu_us_awb(const char* directory);
cst_voice* register_cmu_us_kal16(const char* directory);
cst_voice* register_cmu_us_rms(const char* directory);
cst_voice* register_cmu_us_slt(const char* directory);
}

namespace disc::sound {
namespace {

constexpr double kTopOfBand = 0.45;  // Of Flite's sample rate.
constexpr int kSmoothingPasses = 4;

cst_voice* FindVoice(const std::string& name) {
  const std::map<std::string, cst_voice* (*)(const char*)> voices = {
      {"awb", register_cmu_us_awb},
      {"kal16", register_cmu_us_kal16},
      {"rms", register_cmu_us_rms},
      {"slt", register_cmu_us_slt},
  };
  if (!voices.contains(name)) throw std::runtime_error("no voice is called '" + name + "'");
  flite_init();
  return voices.at(name)(nullptr);
}

// Every voice's rate divides ours: space the samples out, and smooth between them.
Sound AtOurRate(const cst_wave& wave) {
  // 3 for a voice at 16000 Hz, 6 for one at 8000 Hz.
  const size_t spacing = kRate / wave.sample_rate;
  Sound sound(wave.num_samples * spacing);
  for (int i = 0; i < wave.num_samples; ++i) {
    // The zeros between samples dilute the level by `spacing`, and this makes up for it.
    const float value = float(wave.samples[i]) * spacing / INT16_MAX;
    sound[i * spacing] = {value, value};
  }
  for (int pass = 0; pass < kSmoothingPasses; ++pass) {
    // At 16000 Hz this cuts at 7200, just below the 8000 where mirror images of the speech begin.
    // Repeated passes make the slope steeper.
    Filter(sound, Biquad::LowPass(kTopOfBand * wave.sample_rate));
  }
  return sound;
}

}  // namespace

Sound Speak(const std::string& text, const Voice& voice) {
  cst_voice* speaker = FindVoice(voice.name);
  flite_feat_set_float(speaker->features, "int_f0_target_mean", voice.pitch);
  flite_feat_set_float(speaker->features, "int_f0_target_stddev", voice.spread);
  // Flite stretches durations, so a pace of 2 becomes 0.5.
  flite_feat_set_float(speaker->features, "duration_stretch", 1 / voice.pace);
  const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(
      flite_text_to_wave(text.c_str(), speaker), delete_wave);
  if (!wave) throw std::runtime_error("cannot say '" + text + "'");
  return AtOurRate(*wave);
}

}  // namespace disc::sound
