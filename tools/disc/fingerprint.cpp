/*
 * Digests a Lua table by walking from value to value. The constructor first names the library's
 * objects by address in m_builtIns; Of then starts a Walk, whose functions call each other for
 * keys, values, metatables and upvalues and feed one Digest. Addresses differ between runs, so the
 * digest gets names for built-ins and visit numbers for other objects, and keys are sorted before
 * they are visited. Bytecode once read is kept in m_bytecode for later walks.
 */
#include "tools/disc/fingerprint.h"

#include <algorithm>
#include <stdexcept>
#include <variant>
#include <vector>

#include "tools/disc/digest.h"

namespace disc {
namespace {

constexpr int kLibraryDepth = 2;  // Globals, and the fields of those that are tables.
constexpr int kStackPerLevel = 4;

using Key = std::variant<bool, lua_Number, std::string>;

// For strings only: lua_tolstring would turn a number key into a string in place, and that
// confuses lua_next.
std::string TextAt(lua_State* lua, int index) {
  size_t size;
  const char* text = lua_tolstring(lua, index, &size);
  return {text, size};
}

// Lua's own order depends on the table's history.
std::vector<Key> SortedKeys(lua_State* lua) {
  std::vector<Key> keys;
  for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
    switch (lua_type(lua, -2)) {
      case LUA_TBOOLEAN:
        keys.emplace_back(lua_toboolean(lua, -2) != 0);
        break;
      case LUA_TNUMBER:
        keys.emplace_back(lua_tonumber(lua, -2));
        break;
      case LUA_TSTRING:
        keys.emplace_back(TextAt(lua, -2));
        break;
      default:
        throw std::runtime_error("it captures a table whose keys are tables or functions");
    }
  }
  // A variant compares by alternative first: booleans, then numbers, then strings.
  std::ranges::sort(keys);
  return keys;
}

void Push(lua_State* lua, bool key) { lua_pushboolean(lua, key); }
void Push(lua_State* lua, lua_Number key) { lua_pushnumber(lua, key); }
void Push(lua_State* lua, const std::string& key) { lua_pushlstring(lua, key.data(), key.size()); }

}  // namespace

// Each Add function takes the value on top of the stack, and leaves it there.
class Fingerprinter::Walk {
 public:
  explicit Walk(Fingerprinter& owner) : m_owner(owner), m_lua(owner.m_lua) {}

  std::string Finish() { return m_digest.Finish(); }

  // `without` applies to this table alone; tables inside it are added whole. For {a = 1} the
  // digest gets "string", "a", "number", the bytes of 1 and "end".
  void AddTable(const std::set<std::string>& without = {}) {
    for (const Key& key : SortedKeys(m_lua)) {
      const auto* name = std::get_if<std::string>(&key);
      if (name && without.contains(*name)) continue;
      std::visit([&](const auto& value) { Push(m_lua, value); }, key);
      AddValue();
      lua_rawget(m_lua, -2);
      AddAndPop();
    }
    // Marks where a nested table stops and the fields of its parent go on.
    m_digest.Add("end");
    if (lua_getmetatable(m_lua, -1)) AddAndPop();
  }

 private:
  void AddAndPop() {
    AddValue();
    lua_pop(m_lua, 1);
  }

  void AddValue() {
    if (!lua_checkstack(m_lua, kStackPerLevel)) throw std::runtime_error("it nests too deeply");
    const int type = lua_type(m_lua, -1);
    m_digest.Add(lua_typename(m_lua, type));
    if (type == LUA_TBOOLEAN) {
      m_digest.Add(lua_toboolean(m_lua, -1) ? "true" : "false");
    } else if (type == LUA_TNUMBER) {
      const lua_Number number = lua_tonumber(m_lua, -1);
      m_digest.Add({reinterpret_cast<const char*>(&number), sizeof number});
    } else if (type == LUA_TSTRING) {
      m_digest.Add(TextAt(m_lua, -1));
    } else if (type != LUA_TNIL) {
      AddObject();
    }
  }

  void AddObject() {
    const void* object = lua_topointer(m_lua, -1);
    if (const auto known = m_owner.m_builtIns.find(object); known != m_owner.m_builtIns.end()) {
      m_digest.Add(known->second);
      // For "string.format" the binding looked up is "string"; a name without a dot, such as
      // "print", is used whole.
      return AddBinding(known->second.substr(0, known->second.find('.')));
    }
    // The first object met gets 0, the next 1. One met again adds its number alone, which also
    // ends cycles.
    const auto [seen, isNew] = m_seen.emplace(object, m_seen.size());
    m_digest.Add(std::to_string(seen->second));
    if (!isNew) return;
    if (lua_istable(m_lua, -1)) return AddTable();
    if (lua_isfunction(m_lua, -1) && !lua_iscfunction(m_lua, -1)) return AddFunction(object);
    throw std::runtime_error(std::string("it captures a ") + luaL_typename(m_lua, -1) +
                             " made while the recipe loads; make that inside the job");
  }

  void AddFunction(const void* function) {
    const auto [entry, isNew] = m_owner.m_bytecode.try_emplace(function);
    if (isNew) entry->second = ReadBytecode(m_lua);
    m_digest.Add(entry->second.digest);
    // A constant equal to a binding's name counts as a use, even if it is mere text and no global
    // is read.
    for (const auto& [name, code] : m_owner.m_bindings) {
      if (entry->second.texts.contains(name)) m_digest.Add(code);
    }
    for (int upvalue = 1; lua_getupvalue(m_lua, -1, upvalue); ++upvalue) AddAndPop();
  }

  void AddBinding(const std::string& name) {
    if (m_owner.m_bindings.contains(name)) m_digest.Add(m_owner.m_bindings.at(name));
  }

  Fingerprinter& m_owner;
  lua_State* m_lua;
  Digest m_digest;
  std::unordered_map<const void*, size_t> m_seen;
};

Fingerprinter::Fingerprinter(lua_State* lua, std::map<std::string, std::string> bindings)
    : m_lua(lua), m_bindings(std::move(bindings)) {
  lua_pushvalue(lua, LUA_GLOBALSINDEX);
  NameFields("", kLibraryDepth);
  lua_pop(lua, 1);
}

void Fingerprinter::NameFields(const std::string& prefix, int depth) {
  for (const Key& key : SortedKeys(m_lua)) {
    const auto* field = std::get_if<std::string>(&key);
    if (!field) continue;
    lua_getfield(m_lua, -1, field->c_str());
    // An object keeps the first name it gets, and the sorted keys make that the same one each
    // time.
    if (const void* object = lua_topointer(m_lua, -1)) m_builtIns.emplace(object, prefix + *field);
    // "_G" sorts before lower-case names. If it were entered, print would be named "_G.print", and
    // AddObject would look for a binding called "_G".
    if (lua_istable(m_lua, -1) && depth > 1 && *field != "_G") NameFields(*field + ".", depth - 1);
    lua_pop(m_lua, 1);
  }
}

std::string Fingerprinter::Of(int index, const std::set<std::string>& without) {
  Walk walk(*this);
  lua_pushvalue(m_lua, index);
  walk.AddTable(without);
  lua_pop(m_lua, 1);
  return walk.Finish();
}

}  // namespace disc
