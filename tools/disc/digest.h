// SHA-256, from which the cache's keys are made.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct AVSHA;

namespace disc {

class Digest {
 public:
  Digest();

  // Pieces stay apart: "ab", "c" and "a", "bc" give different digests.
  Digest& Add(std::string_view piece);
  std::string Finish();

 private:
  std::unique_ptr<AVSHA, void (*)(void*)> m_sha;
};

}  // namespace disc
