// Crafted sounds that the reader lets through, and that ask the most of the decoder as it opens
// or as it decodes of all that were found.
#pragma once

#include "platform/formats/vorbis_setup.h"
#include "tests/support/media.h"

namespace test {

// Stereo, with blocks of 8,192 frames only: the longest.
inline constexpr formats::StreamFormat kLongBlocks = {
    .channels = 2, .rate = 48000, .shortBlock = 8192, .longBlock = 8192};

// A second of a stream in packets of `packet`, which give a block each.
LooseSample CraftedSample(const formats::StreamFormat& format, formats::Bytes codecSetup,
                          const formats::Bytes& packet = {0});

// Of the setups that the reader lets through, the slowest to open that was found.
LooseSample SlowestToOpen();
// The packets that ask the most of the decoder that were found, of `format`'s blocks.
LooseSample BusiestPacketsOf(const formats::StreamFormat& format);

}  // namespace test
