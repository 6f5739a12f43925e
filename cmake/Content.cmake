# What the build derives from content/ goes to generated/, which the game reads as a second content folder.
set(CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED_DIR})
# The programs look for both folders beside themselves.
file(CREATE_LINK ${CONTENT_DIR} ${PROJECT_BINARY_DIR}/content SYMBOLIC)
set(generated_files "")
include(cmake/Sounds.cmake)

# The list of sprite files is a dependency too, so that removing one also renews the index.
file(GLOB sprites CONFIGURE_DEPENDS ${CONTENT_DIR}/LoadSprite/*/*.svg)
file(CONFIGURE OUTPUT sprite-files.txt CONTENT "${sprites}")
add_custom_command(OUTPUT ${GENERATED_DIR}/LoadSprite/SpriteIndex.json
    COMMAND ${CMAKE_COMMAND} -DCONTENT=${CONTENT_DIR} -DOUTPUT=${GENERATED_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/SpriteIndex.cmake
    DEPENDS ${sprites} ${PROJECT_BINARY_DIR}/sprite-files.txt ${CMAKE_CURRENT_LIST_DIR}/SpriteIndex.cmake
    COMMENT "Indexing the sprites"
    VERBATIM)
list(APPEND generated_files ${GENERATED_DIR}/LoadSprite/SpriteIndex.json)

add_custom_target(content ALL DEPENDS ${generated_files})
