// A small set of databases for tests that should not depend on the game's own songs and cast.
//
//   ann+bob  starter  songs one, two     (Ann is the celebrity)
//   cal+dee           songs two, three
//   eve+fox           no song list
//   "solo" belongs to no couple and "drill" is a training song. Every song is a "waltz" that needs
//   18 marks (24 for professionals) and has built-in scores of 10000, 20000 and 30000.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "frontend/data/fe_data.h"
#include "tests/support/console_test.h"

namespace test {

class SampleDataTest : public ConsoleTest {
 protected:
  // `changes` is Lua to run at the end of the file of that name.
  const Frontend::FEData& LoadData(const std::map<std::string, std::string>& changes = {});

  const Frontend::SongData& Song(const char* code) const { return *m_data->m_songs.Get(code); }
  const Frontend::PairData& Pair(const char* code) const { return *m_data->m_pairs.Get(code); }

 private:
  std::unique_ptr<Frontend::FEData> m_data;
};

}  // namespace test
