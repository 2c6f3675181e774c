# The names of the interface strings (Strings::kConfirmQuit) come from the same files as their
# texts, content/strings/*.lua, so that the two cannot drift apart.

file(GLOB string_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/strings/*.lua)
set(string_ids ${CMAKE_BINARY_DIR}/generated/engine/text/string_ids.h)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated/engine/text)

add_custom_command(
  OUTPUT ${string_ids}
  COMMAND ${LUA_INTERPRETER} ${CMAKE_SOURCE_DIR}/tools/string_ids.lua ${string_ids} ${string_sources}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/string_ids.lua ${string_sources}
  COMMENT "Naming the interface strings")
add_custom_target(string_ids DEPENDS ${string_ids})
add_dependencies(console_code string_ids)
