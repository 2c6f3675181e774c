// A 128-bit hash, from which the cache's keys are made.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct AVMurMur3;

namespace disc {

class Digest {
 public:
  Digest();

  // Pieces stay apart: "ab", "c" and "a", "bc" give different digests.
  Digest& Add(std::string_view piece);
  std::string Finish();

 private:
  std::unique_ptr<AVMurMur3, void (*)(void*)> m_state;
};

}  // namespace disc
