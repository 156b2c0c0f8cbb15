# The resource builder caches its results under digests of the code that made them (Core/CodeDigests.h).

set(builder ${CMAKE_SOURCE_DIR}/tools/ResourceBuilder)
set(digest_source ${CMAKE_BINARY_DIR}/CodeDigests.cpp)

if(CMAKE_SCRIPT_MODE_FILE)
    function(digest_code name)
        list(TRANSFORM ARGN PREPEND ${builder}/)
        file(GLOB_RECURSE files ${ARGN})
        foreach(file ${files})
            file(MD5 ${file} digest)
            string(MD5 total "${total}${digest}")
        endforeach()
        file(APPEND ${OUTPUT} "const char Resources::${name}[] = \"${total}\";\n")
    endfunction()

    file(WRITE ${OUTPUT} "#include \"tools/ResourceBuilder/Core/CodeDigests.h\"\n")
    digest_code(kArtCodeDigest Art/*)
    digest_code(kPainterCodeDigest Painters/*)
    digest_code(kSoundCodeDigest Sound/* Steps/SoundStep.cpp Core/ZipWriter.cpp)
    return()
endif()

file(GLOB_RECURSE builder_code CONFIGURE_DEPENDS ${builder}/*)
add_custom_command(OUTPUT ${digest_source} DEPENDS ${builder_code} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${digest_source} -P ${CMAKE_CURRENT_LIST_FILE})
target_sources(ResourceBuilder PRIVATE ${digest_source})

# Every build waits for these loops over pixels, so they are always optimised.
set_source_files_properties(${builder}/Art/Bitmap.cpp PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
set_source_files_properties(${builder}/Painters/FigureModel.cpp ${builder}/Painters/Ground.cpp
    PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
