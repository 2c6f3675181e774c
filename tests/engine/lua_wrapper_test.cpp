/*
 * Loads small scripts from a test disc with IO::LoadLua and reads their globals through
 * LuaWrapper. Tables are pushed on the Lua stack and the getters read from the one on top, so a
 * push that fails must leave the stack as it was.
 */
#include "engine/script/lua_wrapper.h"

#include <gmock/gmock.h>

#include <lua.hpp>

#include "engine/io/io.h"
#include "engine/memory/heaps.h"
#include "tests/support/console_test.h"

namespace {

class LuaWrapperTest : public test::ConsoleTest {
 protected:
  void Load(const std::string& script) {
    InsertDisc({{"data.lua", script}});
    IO::LoadLua(&lua, "data.lua");
  }

  LuaWrapper lua;
};

TEST_F(LuaWrapperTest, ArraysCountFromOneButTablesFromZero) {
  Load("Rows = {{x = 1}, {x = 2}, 5, '6'}");
  // Whatever heap the load used has to be gone again by now.
  EXPECT_STREQ(qorMem::GetActiveHeap(), "main");
  EXPECT_EQ(qorMem::g_nHeaps, 1);

  lua.PushGlobalTable("Rows");
  EXPECT_EQ(lua.TableSize(), 4);
  EXPECT_EQ(lua.GetNumberArrayField(3), 5.0f);
  EXPECT_EQ(lua.GetNumberIndex(4), 6.0f);
  EXPECT_FALSE(lua.ArrayFieldIsNum(0));
  // Index 2 counts from zero and so means the third row, the number 5, which is no table.
  // GetNumberArrayField(3) above reads that same row counting from one.
  EXPECT_FALSE(lua.PushTableIndex(2));
  ASSERT_TRUE(lua.PushTableIndex(1));
  EXPECT_EQ(lua.GetNumberField("x"), 2.0f);
  EXPECT_EQ(lua_gettop(lua.GetLuaState()), 2);
}

TEST_F(LuaWrapperTest, FieldsConvertOrReadAsAbsent) {
  Load("T = {digits = '12', word = 'tango', number = 7, list = {1, 2, 3}, off = false}");
  lua.PushGlobalTable("T");
  EXPECT_EQ(lua.GetNumberField("digits"), 12.0f);
  EXPECT_EQ(lua.GetNumberField("word"), 0.0f);
  EXPECT_STREQ(lua.NewCopyStringField("number"), "7");
  EXPECT_EQ(lua.GetStringField("list"), nullptr);
  EXPECT_EQ(lua.GetSizeOfTableField("list"), 3);
  EXPECT_EQ(lua.GetSizeOfTableField("number"), -1);
  EXPECT_TRUE(lua.FieldExists("off"));
  EXPECT_FALSE(lua.GetBooleanField("off"));

  // Pushes no table. Reads then answer with -1, null or false, and just one of these calls reports
  // an error.
  lua.PushGlobalTable("Missing");
  EXPECT_EQ(lua.TableSize(), -1);
  EXPECT_EQ(lua.GetStringArrayField(1), nullptr);
  EXPECT_FALSE(lua.PushTableField("list"));
  EXPECT_EQ(test::TakeReports("LUA_TTABLE"), 1);
}

TEST_F(LuaWrapperTest, BrokenScriptIsNamedWithLuasMessage) {
  testing::internal::CaptureStderr();
  Load("A = 1 B = = 2");
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::ContainsRegex("data.lua: .*unexpected symbol"));
  EXPECT_TRUE(test::TakeReports("!error"));
  // The whole script is compiled before it runs, so the valid first assignment has no effect
  // either.
  EXPECT_FALSE(lua.GlobalExists("A"));
}

}  // namespace
