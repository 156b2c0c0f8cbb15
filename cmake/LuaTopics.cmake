# Lists the topic files of the Lua objects for Classes/LuaCom/LuaBinder.cpp, so that a new topic edits no list.

file(GLOB topics CONFIGURE_DEPENDS Classes/LuaCom/Api/*.cpp)
list(TRANSFORM topics REPLACE "^.*/([^/]+)\\.cpp$" "FOR_TOPIC(\\1)")
list(JOIN topics "\n" topics)
file(CONFIGURE OUTPUT generated/Classes/LuaCom/LuaTopics.inc CONTENT "${topics}\n")
set_source_files_properties(Classes/LuaCom/LuaBinder.cpp PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/generated)
