// What the readers of the databases share: a script whose content is one global table.
#pragma once

#include "engine/debug/assert.h"
#include "engine/io/io.h"
#include "engine/script/lua_wrapper.h"

namespace Frontend {

// A Lua state of its own with the table on top; it closes when the file has been read.
class DataFile : public LuaWrapper {
 public:
  DataFile(const char* filename, const char* table) : m_filename(filename) {
    IO::LoadLua(this, filename);
    PushGlobalTable(table);
  }

  // Calls `read` with each element of the array on top, in turn.
  template <class Reader>
  void ForEachElement(Reader read) {
    const int count = TableSize();
    for (int i = 0; i < count; ++i) {
      if (PushTableIndex(i)) {
        read();
        Pop();
      } else {
        QOR_REPORT("%s: element %d is not a table", m_filename, i + 1);
      }
    }
  }

  // The record of `list` that `code` names. An unknown code is reported, as `what`, and gives null.
  template <class List>
  auto Resolve(const List& list, const char* code, const char* what) const {
    const auto* record = code ? list.Get(code) : nullptr;
    if (!record) QOR_REPORT("%s: unknown %s \"%s\"", m_filename, what, code ? code : "");
    return record;
  }

 private:
  const char* m_filename;
};

}  // namespace Frontend
