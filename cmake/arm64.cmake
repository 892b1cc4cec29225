# Builds for 64-bit ARM Linux with the same compiler, against Debian's arm64 twins of the packages,
# and runs what it built under user-mode emulation. `./dev` installs both.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
# The emulator keeps every mapping of a program inside one reserved span of 4 GiB. Unbounded, it puts a
# mapping whose wished-for address is taken far above all the others. The software rasteriser compiles
# its shaders at run time and links them to their constants with a page-relative address, which
# reaches 4 GiB either way and is cut short, not refused, beyond: a multisampled draw with depth then
# reads its sample positions from an unmapped page. A phone's mappings lie close together.
# The scripts, which draw, take that span from their environment (tests/CMakeLists.txt); the C++ tests
# do not, since the launcher's tests lose their loopback requests inside it.
set(WAYSTONE_EMULATOR_ADDRESS_SPACE 4G)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)

# Only the arm64 pkg-config files, and those of the packages that could not be installed beside their
# native twins and lie unpacked in the build folder. A compiler check reads this file again in a
# folder of its own, within the same process: it must not move the path.
get_property(checking GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT checking)
  set(ENV{PKG_CONFIG_LIBDIR}
      "${CMAKE_BINARY_DIR}/unpacked/pkgconfig:/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
endif()

# The system's linker knows no arm64; the project's own does, also for the compiler checks.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=mold)
