// Short texts that several screens put together. Each is cut to fit `out`, and returned.
#pragma once

#include <span>

#include "engine/text/language.h"
#include "engine/text/string_ids.h"
#include "engine/util/text.h"
#include "frontend/data/songs.h"

namespace Frontend {

// "Player 1" for player 0.
inline const char* PlayerCaption(std::span<char> out, int player) {
  FormatText(out, "%s %d", Language::GetString(Strings::kPlayer), player + 1);
  return out.data();
}

// The song's title, in quotes.
inline const char* SongCaption(std::span<char> out, const SongData& song) {
  FormatText(out, "\"%s\"", song.m_name);
  return out.data();
}

}  // namespace Frontend
