# Derives the sprite resources from content/LoadSprite/<set>/<name>.svg:
#
#   LoadSprite/SpriteIndex.json   every set with the names of its sprites
#   LoadSprite/<set>.json         the sprites of one set, in the order of the index
#   LoadSprite/<set>/<name>_N.svg the pieces of a picture whose root says data-cut="COLUMNS ROWS", row by row from 1
#
# Run as: cmake -DCONTENT=<content folder> -DOUTPUT=<generated folder> -P SpriteIndex.cmake
cmake_minimum_required(VERSION 3.20)

# Writes the pieces of a picture and appends their names to `names`. Each is the whole drawing seen through a smaller
# view box.
function(cut_picture file folder name columns rows)
    file(READ "${file}" svg)
    if(NOT svg MATCHES "viewBox=\"0 0 ([0-9]+) ([0-9]+)\"")
        message(FATAL_ERROR "${file}: a picture to cut needs viewBox=\"0 0 WIDTH HEIGHT\"")
    endif()
    math(EXPR width "${CMAKE_MATCH_1} / ${columns}")
    math(EXPR height "${CMAKE_MATCH_2} / ${rows}")
    math(EXPR count "${columns} * ${rows}")
    foreach(piece RANGE 1 ${count})
        math(EXPR x "(${piece} - 1) % ${columns} * ${width}")
        math(EXPR y "(${piece} - 1) / ${columns} * ${height}")
        set(box "width=\"${width}\" height=\"${height}\" viewBox=\"${x} ${y} ${width} ${height}\"")
        string(REGEX REPLACE "<svg [^>]*>" "<svg xmlns=\"http://www.w3.org/2000/svg\" ${box}>" cut "${svg}")
        file(WRITE "${folder}/${name}_${piece}.svg" "${cut}")
        list(APPEND names "${name}_${piece}")
    endforeach()
    set(names "${names}" PARENT_SCOPE)
endfunction()

set(source "${CONTENT}/LoadSprite")
set(target "${OUTPUT}/LoadSprite")
file(REMOVE_RECURSE "${target}")

set(entries "")
set(ends "")
file(GLOB sets RELATIVE "${source}" "${source}/*")
foreach(set IN LISTS sets)
    set(names "")
    file(GLOB files "${source}/${set}/*.svg")
    foreach(file IN LISTS files)
        get_filename_component(name "${file}" NAME_WLE)
        list(APPEND names "${name}")
        file(READ "${file}" head LIMIT 400)
        if(head MATCHES "data-cut=\"([0-9]+) ([0-9]+)\"")
            cut_picture("${file}" "${target}/${set}" "${name}" ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
        endif()
    endforeach()
    if(names STREQUAL "")
        continue()
    endif()

    foreach(name IN LISTS names)
        if(DEFINED "set_of_${name}")
            message(WARNING "The sprite \"${name}\" is in the sets ${set_of_${name}} and ${set}; the first is used")
        endif()
        set("set_of_${name}" "${set}")
    endforeach()

    list(JOIN names "\", \"" quoted)
    file(WRITE "${target}/${set}.json" "{\"sprList\": [\"${quoted}\"]}\n")
    list(APPEND entries "${set}" ${names})
    list(LENGTH entries end)
    list(APPEND ends ${end})
endforeach()

list(JOIN ends ", " ends)
list(JOIN entries "\", \"" entries)
file(WRITE "${target}/SpriteIndex.json" "{\"groupList\": [${ends}],\n \"dataList\": [\"${entries}\"]}\n")
