# Bakes assets/ into build/<preset>/content with braxo-bake, as part of every build. The bake is
# incremental: it rebuilds only the bundles whose sources changed, and does nothing when none did.
file(GLOB_RECURSE braxo_asset_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
list(FILTER braxo_asset_sources EXCLUDE REGEX "/(CMakeLists\\.txt|content\\.cmake)$")

# The game's classes, dumped from its reflection, against which the bake checks every class, field
# and handler that scenes and templates name. braxo-schema rewrites the file only when the classes
# changed, so that a change to game code bakes nothing unless it changed what content may name.
set(BRAXO_CONTENT_SCHEMA ${CMAKE_BINARY_DIR}/content-schema.json)

# The build's own tools run with the sanitizers of a sanitizer build, but without its leak report:
# the font and GL libraries they call keep caches for the life of the process, and a build step is
# not where our leaks are looked for (the tests are).
set(braxo_tool_env ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0)
add_custom_command(
    OUTPUT ${BRAXO_CONTENT_SCHEMA}
    COMMAND ${braxo_tool_env} $<TARGET_FILE:braxo-schema> ${BRAXO_CONTENT_SCHEMA}
    DEPENDS braxo-schema
    COMMENT "Dumping the class schema"
    VERBATIM)

# Pictures drawn from the sources before the bake, which lays their folder beside assets/: the
# figures' icons and portraits (a second or two; nothing when no figure changed).
set(BRAXO_DRAWN_DIR ${CMAKE_BINARY_DIR}/drawn)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/drawn.stamp
    COMMAND ${braxo_tool_env} SDL_VIDEODRIVER=offscreen
            $<TARGET_FILE:braxo-iconshot> --quiet --assets ${CMAKE_CURRENT_SOURCE_DIR} --out ${BRAXO_DRAWN_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/drawn.stamp
    DEPENDS braxo-iconshot ${braxo_asset_sources}
    COMMENT "Drawing the figures' icons and portraits"
    VERBATIM)

# The drawn pictures as a target of their own, for other bakes that use them (the gallery's).
add_custom_target(drawn DEPENDS ${CMAKE_BINARY_DIR}/drawn.stamp)

set(BRAXO_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/content.stamp
    COMMAND ${braxo_tool_env} $<TARGET_FILE:braxo-bake> --quiet --assets ${CMAKE_CURRENT_SOURCE_DIR} --also ${BRAXO_DRAWN_DIR}
            --out ${BRAXO_CONTENT_DIR} --schema ${BRAXO_CONTENT_SCHEMA}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/content.stamp
    DEPENDS braxo-bake ${braxo_asset_sources} ${BRAXO_CONTENT_SCHEMA} ${CMAKE_BINARY_DIR}/drawn.stamp
    COMMENT "Baking content"
    VERBATIM)
add_custom_target(content ALL DEPENDS ${CMAKE_BINARY_DIR}/content.stamp)
set_property(TARGET content PROPERTY BRAXO_STAMP ${CMAKE_BINARY_DIR}/content.stamp)
