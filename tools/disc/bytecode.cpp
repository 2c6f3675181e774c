/*
 * Turns a Lua function into a digest of its bytecode and the set of its string constants.
 * ReadBytecode has lua_dump write the dump into one string through Append, and a DumpReader walks
 * that string once from front to back, each Take moving on past what it returns. The reads must
 * therefore follow the dump's own order, and even parts left out of the digest have to be taken.
 */
#include "tools/disc/bytecode.h"

#include <cstring>

#include "tools/disc/digest.h"

namespace disc {
namespace {

constexpr size_t kHeaderSize = 12;
constexpr size_t kShapeSize = 4;  // Upvalues, parameters, the vararg flag and the stack's size.
constexpr size_t kInstructionSize = 4;

// Walks the output of lua_dump, leaving out file names, line numbers and variables' names.
class DumpReader {
 public:
  explicit DumpReader(std::string_view dump) : m_rest(dump) {}

  Bytecode Read() {
    Take(kHeaderSize);
    ReadFunction();
    return {m_digest.Finish(), std::move(m_texts)};
  }

 private:
  std::string_view Take(size_t size) {
    const std::string_view piece = m_rest.substr(0, size);
    m_rest.remove_prefix(size);
    return piece;
  }

  template <typename T>
  T Take() {
    T value;
    // Copied, since a value in the dump may lie at an unaligned address.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  std::string_view TakeText() { return Take(Take<size_t>()); }

  void ReadFunction() {
    TakeText();             // The file,
    Take(2 * sizeof(int));  // and the first and last line.
    m_digest.Add(Take(kShapeSize));
    m_digest.Add(Take(Take<int>() * kInstructionSize));
    for (int left = Take<int>(); left > 0; --left) ReadConstant();
    for (int left = Take<int>(); left > 0; --left) ReadFunction();
    SkipDebugNotes();
  }

  void ReadConstant() {
    const std::string_view type = Take(1);
    // The type goes in first, for a nil constant has nothing else to add.
    m_digest.Add(type);
    if (type[0] == LUA_TBOOLEAN) m_digest.Add(Take(1));
    if (type[0] == LUA_TNUMBER) m_digest.Add(Take(sizeof(lua_Number)));
    if (type[0] == LUA_TSTRING) {
      const std::string_view terminated = TakeText();
      m_digest.Add(terminated);
      // The dumped text ends in a zero byte, so data() serves as a C string. A constant with a
      // zero inside is cut there, though the digest has it whole.
      m_texts.emplace(terminated.data());
    }
  }

  void SkipDebugNotes() {
    Take(Take<int>() * sizeof(int));
    for (int locals = Take<int>(); locals > 0; --locals) {
      TakeText();
      Take(2 * sizeof(int));
    }
    for (int upvalues = Take<int>(); upvalues > 0; --upvalues) TakeText();
  }

  std::string_view m_rest;
  Digest m_digest;
  std::set<std::string> m_texts;
};

int Append(lua_State*, const void* bytes, size_t size, void* dump) {
  static_cast<std::string*>(dump)->append(static_cast<const char*>(bytes), size);
  // Zero tells lua_dump to go on.
  return 0;
}

}  // namespace

Bytecode ReadBytecode(lua_State* lua) {
  std::string dump;
  lua_dump(lua, Append, &dump);
  return DumpReader(dump).Read();
}

}  // namespace disc
