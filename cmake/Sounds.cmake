add_executable(diner-synth tools/synth/main.cpp tools/synth/Instrument.cpp)
target_include_directories(diner-synth PRIVATE tools)

file(GLOB recipe_files CONFIGURE_DEPENDS ${CONTENT_DIR}/Sound/*.recipes)
foreach(recipes ${recipe_files})
    get_filename_component(name ${recipes} NAME_WE)
    set(folder ${GENERATED_DIR}/Sound/${name})
    add_custom_command(OUTPUT ${folder}.stamp
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
        COMMAND diner-synth ${recipes} ${folder}
        COMMAND ${CMAKE_COMMAND} -E touch ${folder}.stamp
        DEPENDS diner-synth ${recipes}
        COMMENT "Making the clips of Sound/${name}")
    list(APPEND generated_files ${folder}.stamp)
endforeach()
