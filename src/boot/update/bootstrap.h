#pragma once

#include <string>
#include <string_view>

// Lets an installed program hand over to a downloaded one as it starts.
namespace waystone::bootstrap {

/// In a patch bundle, the names of the programs hold this and their ABI: "waystone.bin.x86_64".
inline constexpr std::string_view c_NativeLibraryName = "waystone.bin";
/// The program in a patch folder.
inline constexpr std::string_view c_PatchedLibraryName = "waystone.bin.new";

/// "arm64-v8a" or "x86_64".
std::string get_arch_abi();

/// Records, in the save folder, where the next start finds its program. Returns the error, or the
/// empty text. Only a folder will do: `_apk_path` must be empty.
std::string use_data_dir(const std::string& _data_path, const std::string& _apk_path);

/// For main, as soon as the save folder is known. It returns when this is the program to run: there is
/// no patch, this is the patch, or the patch cannot be run.
void RunPatchedProgram(char** argv);

}  // namespace waystone::bootstrap
