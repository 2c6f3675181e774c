// A Lua state with typed reads of globals, fields and array entries. Absent values never fail:
// they read as 0, false, null or -1. Only the Push operations and Pop change the stack.
#pragma once

#include <cstddef>
#include <cstdint>

struct lua_State;

extern uint32_t g_LuaMemUsage;
extern uint32_t g_MaxLuaMemUsage;

void* lua_allocCallback(void* userData, void* block, size_t oldSize, size_t newSize);

class LuaWrapper {
 public:
  LuaWrapper();
  // Borrows the state.
  explicit LuaWrapper(lua_State* state) : L(state), m_bOwnsState(false) {}
  LuaWrapper(const LuaWrapper&) = delete;
  LuaWrapper& operator=(const LuaWrapper&) = delete;
  ~LuaWrapper();

  lua_State* GetLuaState() const { return L; }

  // Runs the text. An error is reported, and printed with `name`.
  void LoadBuffer(const char* text, size_t length, const char* name);

  bool GlobalExists(const char* name);
  float GetNumberGlobal(const char* name);
  bool GetBooleanGlobal(const char* name);

  // Fields of the table on top of the stack.
  bool FieldExists(const char* key);
  // Lasts as long as the table holds the string; a number's text must be copied at once.
  const char* GetStringField(const char* key);
  // A copy in the active heap.
  char* NewCopyStringField(const char* key);
  float GetNumberField(const char* key);
  bool GetBooleanField(const char* key);
  int GetSizeOfTableField(const char* key);

  // Entries of the table on top, counted from 1.
  const char* GetStringArrayField(int index);
  float GetNumberArrayField(int index);
  bool ArrayFieldIsNum(int index);
  // Unlike the three above, this one goes through metamethods.
  float GetNumberIndex(int index);
  int TableSize();

  // These push nothing and give false unless the value is a table.
  bool PushTableField(const char* key);
  bool PushTableIndex(int indexFromZero);
  // Always pushes, whatever the global holds.
  void PushGlobalTable(const char* name);
  void Pop();

 private:
  bool TableOnTop() const;
  // The same, and reports when there is none.
  bool RequireTable() const;
  // Each pushes exactly one value: nil when there is no table on top.
  void PushField(const char* key);
  void PushEntry(int index);
  bool KeepIfTable();

  lua_State* L;
  bool m_bOwnsState;
};
