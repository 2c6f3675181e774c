# The built-in typeface is drawn from a packaged font at build time, and compiled in.

add_executable(make_typeface tools/typeface/make_typeface.cpp)
target_link_libraries(make_typeface PRIVATE formats PkgConfig::CAIRO)

set(typeface_source ${CMAKE_BINARY_DIR}/generated/built_in_typeface.cpp)
add_custom_command(
  OUTPUT ${typeface_source}
  # The font libraries keep their caches to the end, which the sanitizer would call leaks.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
    $<TARGET_FILE:make_typeface> ${typeface_source}
  DEPENDS make_typeface
  COMMENT "Drawing the built-in typeface")

# A library of its own, so that the game's code can be compiled while the typeface is drawn.
add_library(typeface STATIC ${typeface_source})
target_link_libraries(console_code INTERFACE typeface)
