/*
 * Turns an event project into bytes and back, and counts the heap memory that a loaded one takes.
 * The file is a signature and then nested lists: groups hold events, events hold layers, layers
 * hold samples and curve points. Each Write function has a reading counterpart that must take the
 * same fields in the same order, since nothing in the file marks them. Reads past the end give
 * zeros, so failure is looked for once, after the last list.
 */
#include "platform/formats/event_project.h"

#include "platform/formats/fields.h"

namespace formats {
namespace {

constexpr char kSignature[] = "Glimmerball event project 1";

// The fewest bytes that each kind of item takes in the file: its numbers, and the lengths of its
// strings and lists.
constexpr size_t kNumberBytes = sizeof(uint32_t);
// Two strings and a list make 12 bytes. FieldReader::List divides the bytes left by these minimums
// to limit what it reserves, so a new field has to be counted here as well.
constexpr size_t kSmallestGroup = 3 * kNumberBytes;
constexpr size_t kSmallestEvent = 8 * kNumberBytes;
constexpr size_t kSmallestLayer = 6 * kNumberBytes;
constexpr size_t kSmallestPoint = 2 * kNumberBytes;

// Goes by capacity, not size, since the block on the heap includes unused room.
template <typename Item>
uint64_t ListBytes(const std::vector<Item>& items) {
  return items.capacity() == 0 ? 0 : OwnBlockBytes(items.capacity() * sizeof(Item));
}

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
  // Braces evaluate their initialisers from left to right, and the order of the reads relies on
  // that.
  return {.samples = in.List(kNumberBytes, [&] { return in.Number(); }),
          .volume = in.Float(),
          .loops = in.Number() != 0,
          .from = in.Float(),
          .to = in.Float(),
          .curve = in.List(kSmallestPoint, [&] {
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
          .layers = in.List(kSmallestLayer, [&] { return ReadLayer(in); })};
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
  EventProject project = in.List(kSmallestGroup, [&] {
    return EventGroupDefinition{.path = in.Text(),
                                .bank = in.Text(),
                                .events = in.List(kSmallestEvent, [&] { return ReadEvent(in); })};
  });
  if (!in.Ok()) return std::nullopt;
  return project;
}

uint64_t HeldBytes(const std::string& text) {
  // An empty string's capacity is what fits inside the string object. Longer text goes to the heap
  // with a terminator: capacity 30 asks for 31 bytes, which OwnBlockBytes makes 48.
  static const size_t kInPlace = std::string().capacity();
  return text.capacity() > kInPlace ? OwnBlockBytes(text.capacity() + 1) : 0;
}

uint64_t HeldBytes(const EventDefinition& event) {
  uint64_t bytes = HeldBytes(event.name) + HeldBytes(event.parameter) + ListBytes(event.layers);
  // The layer records are already in ListBytes(event.layers); this adds what they point to.
  for (const EventLayer& layer : event.layers) {
    bytes += ListBytes(layer.samples) + ListBytes(layer.curve);
  }
  return bytes;
}

uint64_t HeldBytes(const EventGroupDefinition& group) {
  uint64_t bytes = HeldBytes(group.path) + HeldBytes(group.bank) + ListBytes(group.events);
  for (const EventDefinition& event : group.events) bytes += HeldBytes(event);
  return bytes;
}

}  // namespace formats
