// Sound banks and the event project, from a recipe's tables.

#include "platform/formats/event_project.h"
#include "platform/formats/sound_bank.h"
#include "tools/disc/sound/lua_tables.h"

namespace disc::sound {
namespace {

// Stereo samples are interleaved, left before right, so 3 frames become 6 samples. Mono keeps one
// value for each frame, its Middle.
formats::Pcm ToPcm(const Sound& sound, bool mono) {
  formats::Pcm pcm = {kRate, mono ? 1 : 2, {}};
  pcm.samples.reserve(sound.size() * pcm.channels);
  for (const Frame frame : sound) {
    pcm.samples.push_back(mono ? frame.Middle() : frame.left);
    if (!mono) pcm.samples.push_back(frame.right);
  }
  return pcm;
}

// A point is a list of two numbers, read by position.
formats::CurvePoint ReadCurvePoint(Table point) {
  return {float(point.Number(1)), float(point.Number(2))};
}

// A layer that gives no range runs from 0 to 1 at a volume of 1. Sample numbers are passed on as
// the recipe gives them, with any fraction dropped.
formats::EventLayer ReadLayer(Table layer) {
  return {
      .samples = layer.List("samples", [](Table place) { return uint32_t(place.AsNumber()); }),
      .volume = float(layer.Number("volume", 1)),
      .loops = layer.Flag("loops"),
      .from = float(layer.Number("from", 0)),
      .to = float(layer.Number("to", 1)),
      .curve = layer.List("curve", ReadCurvePoint),
  };
}

// The default for `atOnce` comes from a fresh EventDefinition, so the format's own default is not
// repeated here.
formats::EventDefinition ReadEvent(Table event) {
  return {
      .name = event.Text("name"),
      .parameter = event.Text("parameter"),
      .initialValue = float(event.Number("initial")),
      .glideSeconds = float(event.Number("glide")),
      .fadeInSeconds = float(event.Number("fadeIn")),
      .fadeOutSeconds = float(event.Number("fadeOut")),
      .maxPlaybacks = uint32_t(event.Number("atOnce", formats::EventDefinition{}.maxPlaybacks)),
      .layers = event.List("layers", ReadLayer),
  };
}

formats::EventGroupDefinition ReadGroup(Table group) {
  return {group.Text("path"), group.Text("bank"), group.List("events", ReadEvent)};
}

}  // namespace

int WriteBank(lua_State* lua) {
  const Table bank(lua, 1);
  // Read once for the whole bank, so its sounds are all mono or all stereo.
  const bool mono = bank.Flag("mono");
  const auto sounds = bank.Entries([mono](Table entry) { return ToPcm(entry.AsSound(), mono); });
  const formats::Bytes bytes = formats::WriteSoundBank(sounds);
  return PushBytes(lua, std::as_bytes(std::span(bytes)));
}

// The readers nest as the tables do: a group reads its events, an event its layers, and a layer
// its curve points.
int WriteProject(lua_State* lua) {
  const formats::Bytes bytes = formats::WriteEventProject(Table(lua, 1).Entries(ReadGroup));
  return PushBytes(lua, std::as_bytes(std::span(bytes)));
}

}  // namespace disc::sound
