// The most of the host's memory that is in use at any moment over a stretch of a test, which
// sampling what is in use between calls cannot see: a library may take and give back far more
// inside one call than it keeps.
//
// It counts every block that the C library's allocator hands out or takes back, on any thread, so
// FFmpeg's own allocations are seen as well as `new`. The test program that uses it must link the
// object library host_peak, which puts itself between the program and the allocator.
#pragma once

#include <cstddef>

namespace test {

// Counts from its construction to its destruction; one at a time.
class HostPeak {
 public:
  HostPeak();
  ~HostPeak();
  HostPeak(const HostPeak&) = delete;
  HostPeak& operator=(const HostPeak&) = delete;

  // In bytes, over what was in use when it was made: each block as the allocator counts it, with
  // its header (under the address sanitizer, as it was asked for). A block that is moved as it
  // grows counts twice for that moment, since it is copied to the new one before the old one goes.
  size_t Most() const;
};

}  // namespace test
