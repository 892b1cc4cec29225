#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace waystone {

enum class Platform { Desktop, Android, IOS };
enum class Reachability { None, Carrier, Lan };

/// Facts about the machine and the installation. The program sets them as it starts, before any
/// worker thread reads them; tests set them to stand for another device.
struct Device {
  /// The installed package's data, and the folder that the game may write. No closing slash.
  static inline std::string packageFolder = ".";
  static inline std::string saveFolder = ".";

  static inline std::string applicationVersion = "1.0.0";
  static inline std::string applicationIdentifier = "org.waystone.client";
  static inline Platform platform = Platform::Desktop;
  static std::string deviceName;
  /// Filled in by the renderer, unless it is set already.
  static inline std::string graphicsDeviceName;
  /// Extensions of the graphics context that the renderer takes to be missing though the context
  /// offers them: tests hide some to stand for a lesser device. A change applies to textures that
  /// are compressed or uploaded afterwards.
  static inline std::vector<std::string> hiddenGraphicsExtensions;

  static bool isMobile() { return platform != Platform::Desktop; }

  /// Whether the player lets the game record. A desktop asks no one; tests clear it to stand for a
  /// phone that has not been allowed yet.
  static inline bool microphoneAuthorized = true;
  /// Asks the player; a desktop allows it at once.
  static void RequestMicrophoneAuthorization() {
    if (!isMobile()) microphoneAuthorized = true;
  }

  /// Stays the same for this installation: made once and kept in the preferences.
  static std::string deviceUniqueIdentifier();

  /// Lan while any network interface is up, loopback included, since servers may run on this machine.
  static Reachability reachability();
  /// Nothing returns to asking the machine.
  static void set_reachability(std::optional<Reachability> reachability);
};

}  // namespace waystone
