#include "platform/formats/event_project.h"

#include "platform/formats/fields.h"

namespace formats {
namespace {

constexpr char kSignature[] = "Glimmerball event project 1";

void WriteLayer(FieldWriter& out, const EventLayer& layer) {
  out.List(layer.samples, [&](uint32_t sample) { out.Number(sample); });
  out.Float(layer.volume);
  out.Number(layer.loops);
  out.Float(layer.from);
  out.Float(layer.to);
  out.List(layer.curve, [&](const CurvePoint& point) {
    out.Float(point.parameter);
    out.Float(point.gain);
  });
}

EventLayer ReadLayer(FieldReader& in) {
  return {.samples = in.List([&] { return in.Number(); }),
          .volume = in.Float(),
          .loops = in.Number() != 0,
          .from = in.Float(),
          .to = in.Float(),
          .curve = in.List([&] {
            return CurvePoint{in.Float(), in.Float()};
          })};
}

void WriteEvent(FieldWriter& out, const EventDefinition& event) {
  out.Text(event.name);
  out.Text(event.parameter);
  out.Float(event.initialValue);
  out.Float(event.glideSeconds);
  out.Float(event.fadeInSeconds);
  out.Float(event.fadeOutSeconds);
  out.Number(event.maxPlaybacks);
  out.List(event.layers, [&](const EventLayer& layer) { WriteLayer(out, layer); });
}

EventDefinition ReadEvent(FieldReader& in) {
  return {.name = in.Text(),
          .parameter = in.Text(),
          .initialValue = in.Float(),
          .glideSeconds = in.Float(),
          .fadeInSeconds = in.Float(),
          .fadeOutSeconds = in.Float(),
          .maxPlaybacks = in.Number(),
          .layers = in.List([&] { return ReadLayer(in); })};
}

}  // namespace

Bytes WriteEventProject(const EventProject& project) {
  FieldWriter out;
  out.Text(kSignature);
  out.List(project, [&](const EventGroupDefinition& group) {
    out.Text(group.path);
    out.Text(group.bank);
    out.List(group.events, [&](const EventDefinition& event) { WriteEvent(out, event); });
  });
  return out.Take();
}

std::optional<EventProject> ReadEventProject(ByteView bytes) {
  FieldReader in(bytes);
  if (in.Text() != kSignature) return std::nullopt;
  EventProject project = in.List([&] {
    return EventGroupDefinition{
        .path = in.Text(), .bank = in.Text(), .events = in.List([&] { return ReadEvent(in); })};
  });
  if (!in.Ok()) return std::nullopt;
  return project;
}

}  // namespace formats
