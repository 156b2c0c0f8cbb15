# Third-party libraries, grouped by the layer that first needs them. tools/setup installs them all.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

function(tarnix_dependencies group)
    pkg_check_modules(${group} REQUIRED QUIET ${ARGN})
    add_library(${group}Deps INTERFACE)
    target_include_directories(${group}Deps SYSTEM INTERFACE ${${group}_INCLUDE_DIRS})
    target_link_libraries(${group}Deps INTERFACE ${${group}_LINK_LIBRARIES})
    add_library(Deps::${group} ALIAS ${group}Deps)
endfunction()

tarnix_dependencies(Platform sdl2 SDL2_image glesv2 egl freetype2 minizip zlib openal libcurl jsoncpp)
tarnix_dependencies(Foundation libcrypto tinyxml tinyxml2)
tarnix_dependencies(Network libuv)
tarnix_dependencies(Game lua5.1 opencore-amrnb)
tarnix_dependencies(Art librsvg-2.0 cairo gdk-pixbuf-2.0 lua5.1)
# The practice server's web services. The library was built with these switches, and its header must see them too.
tarnix_dependencies(Web cpp-httplib)
target_compile_options(WebDeps INTERFACE ${Web_CFLAGS_OTHER})
# The practice server's world.
tarnix_dependencies(Store sqlite3)

# Only JNI's header is needed: the virtual machine, where there is one, loads us.
find_path(JNI_INCLUDE jni.h PATHS /usr/lib/jvm/default-java/include $ENV{JAVA_HOME}/include REQUIRED)
target_include_directories(PlatformDeps SYSTEM INTERFACE ${JNI_INCLUDE} ${JNI_INCLUDE}/linux)
target_link_libraries(PlatformDeps INTERFACE Threads::Threads ${CMAKE_DL_LIBS})

# Debian ships the LZMA SDK as C sources.
find_path(LZMA_SDK LzmaEnc.c PATHS /usr/include/lzma REQUIRED)
add_library(LzmaSdk STATIC ${LZMA_SDK}/LzFind.c ${LZMA_SDK}/LzmaDec.c ${LZMA_SDK}/LzmaEnc.c)
target_compile_definitions(LzmaSdk PRIVATE _7ZIP_ST)
target_compile_options(LzmaSdk PRIVATE -O2 -w)
target_link_libraries(FoundationDeps INTERFACE LzmaSdk)

# Debian's luabind library is linked against Lua 5.2, so we compile its source package against 5.1.
set(LUABIND_SOURCE ${CMAKE_SOURCE_DIR}/.cache/luabind)
file(GLOB luabind_sources ${LUABIND_SOURCE}/src/*.cpp)
if(NOT luabind_sources)
    message(FATAL_ERROR "The luabind sources are missing: run tools/setup")
endif()
add_library(Luabind STATIC ${luabind_sources})
target_include_directories(Luabind SYSTEM PUBLIC ${LUABIND_SOURCE} ${Game_INCLUDE_DIRS})
target_compile_options(Luabind PRIVATE -w)
target_link_libraries(Luabind PUBLIC ${Game_LINK_LIBRARIES})
target_link_libraries(GameDeps INTERFACE Luabind)
