# Bakes assets/ into build/<preset>/content with braxo-bake, as part of every build. The bake is
# incremental: it rebuilds only the bundles whose sources changed, and does nothing when none did.
file(GLOB_RECURSE braxo_asset_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
list(FILTER braxo_asset_sources EXCLUDE REGEX "/(CMakeLists\\.txt|content\\.cmake)$")

# The game's class schema, once it can be dumped, makes the bake check every class, field and
# handler that scenes and templates name.
set(BRAXO_CONTENT_SCHEMA "" CACHE FILEPATH "Class schema (JSON) for braxo-bake --schema")
set(braxo_bake_schema)
set(braxo_bake_schema_depends)
if(BRAXO_CONTENT_SCHEMA)
    set(braxo_bake_schema --schema ${BRAXO_CONTENT_SCHEMA})
    set(braxo_bake_schema_depends ${BRAXO_CONTENT_SCHEMA})
endif()

set(BRAXO_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/content.stamp
    COMMAND braxo-bake --quiet --assets ${CMAKE_CURRENT_SOURCE_DIR} --out ${BRAXO_CONTENT_DIR} ${braxo_bake_schema}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/content.stamp
    DEPENDS braxo-bake ${braxo_asset_sources} ${braxo_bake_schema_depends}
    COMMENT "Baking content"
    VERBATIM)
add_custom_target(content ALL DEPENDS ${CMAKE_BINARY_DIR}/content.stamp)
