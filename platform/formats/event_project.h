// The event project (.fev): groups of named sound events, and what each event plays.
//
// An event is a set of layers that start together, and has at most one parameter, from 0 to 1.
// The parameter *chooses* among layers through their ranges, and *blends* them through their
// curves. An event ends when all its layers have; one with a looping layer runs until stopped.
#pragma once

#include <optional>
#include <string>

#include "platform/formats/bytes.h"

namespace formats {

struct CurvePoint {
  float parameter = 0;
  float gain = 1;
};

struct EventLayer {
  // Places in the group's bank. Each start of the event takes the next one, round and round.
  std::vector<uint32_t> samples{};
  float volume = 1;
  bool loops = false;
  // The layer plays only if from <= parameter <= to when the event starts.
  float from = 0;
  float to = 1;
  // Gain by parameter while the event runs: straight lines between points in rising order, level
  // beyond the ends. Without points the gain is 1.
  std::vector<CurvePoint> curve{};
};

struct EventDefinition {
  std::string name{};
  std::string parameter{};  // Empty for none.
  float initialValue = 0;
  // How long the curves take to follow the parameter from 0 to 1, once the event runs.
  float glideSeconds = 0;
  float fadeInSeconds = 0;
  float fadeOutSeconds = 0;  // When it is stopped.
  // How many may sound at once; one more takes the place of the oldest.
  uint32_t maxPlaybacks = 4;
  std::vector<EventLayer> layers{};
};

struct EventGroupDefinition {
  std::string path{};  // "SFX/All/FE"
  std::string bank{};  // A sound bank beside the project file: "FE.fsb"
  std::vector<EventDefinition> events{};
};

using EventProject = std::vector<EventGroupDefinition>;

Bytes WriteEventProject(const EventProject& project);
// Nothing when the bytes are not a whole project.
std::optional<EventProject> ReadEventProject(ByteView bytes);

// What a definition holds of the host's memory as read, beyond its own record: an event's name,
// parameter, layers and their samples and curves; a group's path, bank and events, with theirs.
uint64_t HeldBytes(const EventDefinition& event);
uint64_t HeldBytes(const EventGroupDefinition& group);
// What a string holds beyond its own record.
uint64_t HeldBytes(const std::string& text);

}  // namespace formats
