// The drive from the outside: for the platform's other services, and for tests that eject the disc.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/console.h"

namespace platform::disc {

// The host file behind a name on the disc. No name leads outside the disc's directory.
std::optional<std::filesystem::path> Resolve(std::string_view name);
// Says on stderr that the disc lacks this file, the first time for each name.
void ReportMissing(std::string_view name);

enum class Condition { kReadable, kEjected, kWrongDisc, kUnreadable, kBroken };
void SetCondition(Condition condition);
Condition GetCondition();

// How long each read takes; no time at all unless a test wants a slow drive.
void SetReadTime(Duration time);
int OpenFileCount();

}  // namespace platform::disc
