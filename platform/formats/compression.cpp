/*
 * Wraps zlib's one-shot calls; the original length is not stored, so Decompress has to get it from
 * its caller through the destination's size.
 */
#include "platform/formats/compression.h"

#include <zlib.h>

#include <new>

namespace formats {

Bytes Compress(ByteView bytes) {
  uLongf size = compressBound(bytes.size());
  Bytes compressed(size);
  if (compress(compressed.data(), &size, bytes.data(), bytes.size()) != Z_OK) {
    throw std::bad_alloc();
  }
  compressed.resize(size);
  return compressed;
}

bool Decompress(ByteView compressed, std::span<uint8_t> destination) {
  uLongf size = destination.size();
  // Output shorter than the destination still gives Z_OK, so the size is compared too.
  return uncompress(destination.data(), &size, compressed.data(), compressed.size()) == Z_OK &&
         size == destination.size();
}

}  // namespace formats
