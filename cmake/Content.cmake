# What the build derives from content/ goes to generated/, which the game reads as a second content folder.
set(CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED_DIR})
set(generated_files "")

add_custom_target(content ALL DEPENDS ${generated_files})
