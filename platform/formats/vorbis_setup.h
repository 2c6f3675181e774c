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
// Nothing when its codebooks cannot be walked to their end. Walking a codebook's lengths takes time
// for each entry, so the walk stops at the first codebook that takes the totals past `most`, and
// gives the totals so far.
std::optional<CodebookTotals> WeighCodebooks(ByteView codecSetup, const CodebookTotals& most);

// What FFmpeg's decoder holds for `codecSetup`, in bytes.
struct DecoderWeight {
  // Once it is open, and while it decodes: the lookup tables that it builds from each codebook's
  // code lengths, the codebooks' vectors, the buffers of floors, residues and mappings, those of
  // each channel, its two transforms and the frames that it hands out. Each packet is copied as the
  // decoder takes it, which the caller adds.
  uint64_t playing = 0;
  // The most at any moment while it opens: what it keeps, but its frames, and scratch space for the
  // codebooks, with a table that is being built held twice as its storage grows.
  uint64_t opening = 0;

  uint64_t Most() const { return opening > playing ? opening : playing; }
};

// Nothing when the setup cannot be walked to its end, or a codebook has more entries than the
// decoder takes or lengths that make no code, or it has what would take the decoder long to open
// or to decode a packet with: a floor of the older type, floors of more points in all than a full
// one for each size of block, a residue that reaches past the values of its channels' blocks, or
// a mapping that couples a channel with itself or two channels twice.
// It takes time in proportion to the codebooks' entries, so weigh those first.
std::optional<DecoderWeight> WeighDecoder(ByteView codecSetup);

// What the identification header says of the stream. A packet decodes to at most half a long
// block, and the first to none.
struct StreamFormat {
  uint32_t channels = 0;
  uint32_t rate = 0;
  uint32_t shortBlock = 0;  // In frames: a power of two from 64 to 8,192, at most the long one.
  uint32_t longBlock = 0;
};

// Nothing when the identification header is missing, or its block sizes are not ones that a stream
// may have.
std::optional<StreamFormat> ReadStreamFormat(ByteView codecSetup);

}  // namespace formats
