// The crafted sounds that the sound benchmarks play: those that the reader lets through and that
// ask the most of the decoder as it opens or as it decodes.
#pragma once

#include "platform/formats/vorbis_setup.h"
#include "tests/support/media.h"

namespace bench {

// Stereo, with blocks of 8,192 frames only: the longest.
inline constexpr formats::StreamFormat kLongBlocks = {
    .channels = 2, .rate = 48000, .shortBlock = 8192, .longBlock = 8192};

// A second of a stream in packets of `packet`, which give a block each.
test::LooseSample CraftedSample(const formats::StreamFormat& format, formats::Bytes codecSetup,
                                const formats::Bytes& packet = {0});

// Of the setups that the reader lets through, the slowest to open that was found.
test::LooseSample SlowestToOpen();
// The packets that ask the most of the decoder that were found, of `format`'s blocks.
test::LooseSample BusiestPacketsOf(const formats::StreamFormat& format);

}  // namespace bench
