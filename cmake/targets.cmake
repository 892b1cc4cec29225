# The functions with which every folder declares its targets.

# One precompiled header serves all targets. It is made by hand because CMake's own puts the path of
# the checkout into every command, which keeps checkouts from sharing the compiler's cache. Its bytes
# hold that path too, so ccache goes by the ".sum" file beside it.
get_directory_property(options COMPILE_OPTIONS)
separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
if(CMAKE_CXX_COMPILER_TARGET)
  list(PREPEND flags --target=${CMAKE_CXX_COMPILER_TARGET})
endif()
configure_file(cmake/precompiled.h precompiled.pch.sum COPYONLY)
add_custom_command(
  OUTPUT precompiled.pch
  COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${options} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
          -x c++-header ${PROJECT_SOURCE_DIR}/cmake/precompiled.h -o precompiled.pch
  DEPENDS cmake/precompiled.h)
add_custom_target(precompiled DEPENDS precompiled.pch)

# Gives a target the project's include root and the pkg-config packages named after it.
function(waystone_use target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE "SHELL:-include-pch precompiled.pch")
  add_dependencies(${target} precompiled)
  foreach(package IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER ${package} id)
    pkg_check_modules(${id} REQUIRED QUIET ${package})
    target_include_directories(${target} SYSTEM PRIVATE ${${id}_INCLUDE_DIRS})
    list(FILTER ${id}_CFLAGS_OTHER INCLUDE REGEX "^-D")
    list(REMOVE_ITEM ${id}_CFLAGS_OTHER -D_REENTRANT)
    target_compile_options(${target} PRIVATE ${${id}_CFLAGS_OTHER})
    target_link_libraries(${target} PUBLIC ${${id}_LINK_LIBRARIES})
  endforeach()
endfunction()

# waystone_layer([package...]): every source below the current folder as one library, named after
# the folder ("engine_render"), that links the layers listed before it in src/layers.txt.
# Layers are object libraries because nothing refers to a bindings.cpp: an archive would drop it.
function(waystone_layer)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER ${folder} target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_library(${target} OBJECT ${sources})
  waystone_use(${target} ${ARGN})
  get_property(earlier GLOBAL PROPERTY WAYSTONE_LAYERS)
  target_link_libraries(${target} PUBLIC ${earlier})
  set_target_properties(${target} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
  set_property(GLOBAL APPEND PROPERTY WAYSTONE_LAYERS ${target})
endfunction()

# waystone_program(name SOURCES file... [PACKAGES package...]): an executable that holds every layer.
function(waystone_program target)
  cmake_parse_arguments(arg "" "" "SOURCES;PACKAGES" ${ARGN})
  add_executable(${target} ${arg_SOURCES})
  waystone_use(${target} ${arg_PACKAGES})
  get_property(layers GLOBAL PROPERTY WAYSTONE_LAYERS)
  target_link_libraries(${target} PRIVATE ${layers} Threads::Threads)
endfunction()
