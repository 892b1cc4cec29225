if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Waystone needs clang 19 or later: GCC 12 destroys temporaries inside co_await twice.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
  -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
  -Wno-deprecated-declarations # std::stable_sort of this standard library trips it
  -ffp-contract=off
  -funsigned-char # as on the phones
  -fdebug-compilation-dir=.)
add_compile_definitions(WAYSTONE_DEVELOPMENT=$<BOOL:${WAYSTONE_DEVELOPMENT}>)
add_link_options(-fuse-ld=mold LINKER:--as-needed)

if(WAYSTONE_SANITIZER STREQUAL "address")
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow,fuzzer-no-link -fno-sanitize-recover=all)
elseif(WAYSTONE_SANITIZER STREQUAL "thread")
  set(sanitizers -fsanitize=thread)
endif()
add_compile_options(${sanitizers})
add_link_options(${sanitizers})

# The settings let checkouts in different folders share one cache, precompiled header and all.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
