# Run as a build step (cmake -P): fails when a source of a layer includes a header of a layer
# above it. The layers, lowest first: platform, framework, framework/ui, services, game, screens.
# app/, tools/, tests/ and bench/ sit above them all and may include anything.
#   -DROOT=<source root> -DSTAMP=<file written on success>

function(layer_of relative out)
    if(relative MATCHES "^platform/")
        set(rank 0)
    elseif(relative MATCHES "^framework/ui/")
        set(rank 2)
    elseif(relative MATCHES "^framework/")
        set(rank 1)
    elseif(relative MATCHES "^services/")
        set(rank 3)
    elseif(relative MATCHES "^game/")
        set(rank 4)
    elseif(relative MATCHES "^screens/")
        set(rank 5)
    else()
        set(rank 6)
    endif()
    set(${out} ${rank} PARENT_SCOPE)
endfunction()

set(names platform framework framework/ui services game screens "app, tools or tests")
file(GLOB_RECURSE sources RELATIVE ${ROOT}
    ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/framework/*.h ${ROOT}/framework/*.cpp
    ${ROOT}/services/*.h ${ROOT}/services/*.cpp ${ROOT}/game/*.h ${ROOT}/game/*.cpp
    ${ROOT}/screens/*.h ${ROOT}/screens/*.cpp)
set(faults "")
foreach(source ${sources})
    layer_of(${source} own)
    get_filename_component(folder ${ROOT}/${source} DIRECTORY)
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" header "${line}")
        # Resolved as the compiler would: next to the file, then the include roots.
        if(line MATCHES "\"" AND EXISTS ${folder}/${header})
            file(REAL_PATH ${folder}/${header} found)
        elseif(EXISTS ${ROOT}/platform/${header})
            set(found ${ROOT}/platform/${header})
        elseif(EXISTS ${ROOT}/${header})
            file(REAL_PATH ${ROOT}/${header} found)
        else()
            continue()  # a library's header
        endif()
        file(RELATIVE_PATH target ${ROOT} ${found})
        layer_of(${target} theirs)
        if(theirs GREATER own)
            list(GET names ${own} own_name)
            list(GET names ${theirs} their_name)
            string(APPEND faults "  ${source} (${own_name}) includes ${header} (${their_name})\n")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Includes must point down the layers "
        "(screens -> game -> services -> framework/ui -> framework -> platform):\n${faults}")
endif()
file(WRITE ${STAMP} "ok\n")
