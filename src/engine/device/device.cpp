/*
 * Answers what the running process can learn of its machine: a host name read once at start-up,
 * whether a network interface is up, and an identifier kept through Preferences.
 */
#include "engine/device/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <random>

#include "engine/base/format.h"
#include "engine/device/preferences.h"

namespace waystone {
namespace {

// Empty means that reachability() asks the machine.
std::optional<Reachability> s_Reachability;

std::string MachineName() {
  utsname names{};
  return uname(&names) == 0 ? names.nodename : "unknown";
}

bool AnyInterfaceIsUp() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // unknown: let the request find out
  bool up = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) up |= (each->ifa_flags & IFF_UP) != 0;
  // getifaddrs allocates the list, so it must be freed here.
  freeifaddrs(interfaces);
  return up;
}

}  // namespace

std::string Device::deviceName = MachineName();

std::string Device::deviceUniqueIdentifier() {
  constexpr std::string_view c_Key = "Device.uniqueIdentifier";
  std::string id = Preferences::GetString(c_Key);
  if (!id.empty()) return id;
  std::random_device entropy;
  // Four 32-bit draws of eight hex digits each make 32 characters.
  for (int i = 0; i < 4; ++i) id += Format("{0:x8}", entropy());
  Preferences::SetString(c_Key, id);
  return id;
}

Reachability Device::reachability() {
  if (s_Reachability) return *s_Reachability;
  return AnyInterfaceIsUp() ? Reachability::Lan : Reachability::None;
}

void Device::set_reachability(std::optional<Reachability> reachability) { s_Reachability = reachability; }

}  // namespace waystone
