// How much a Vorbis codec setup asks of the decoder before it has seen a packet. Opening the
// decoder expands every codebook into tables, and a few bytes of setup can claim millions of
// entries, so a sample's setup is weighed when its bank is read.
#pragma once

#include <optional>

#include "platform/formats/bytes.h"

namespace formats {

struct CodebookTotals {
  uint64_t entries = 0;  // Over all codebooks.
  uint64_t values = 0;   // Entries times dimensions, over all codebooks.
};

// `codecSetup` is the decoder's extradata: the identification, comment and setup headers, laced.
// Nothing when its codebooks cannot be walked to their end.
std::optional<CodebookTotals> WeighCodebooks(ByteView codecSetup);

}  // namespace formats
