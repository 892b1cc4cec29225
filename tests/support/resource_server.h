#pragma once

#include <climits>

#include "assets/download/xweb_file_client.h"
#include "core/config/asset_define.h"
#include "tests/support/web_server.h"

namespace waystone::test {

/// Makes it the main download address. Stalled downloads no longer time out, since the stepped clock
/// runs far ahead of a busy machine.
inline void UseForDownloads(const WebServer& server) {
  AssetDefine::RemoteDownloadUrl = server.url() + "/";
  XWebFileClient::TIME_OUT_VALUE = INT_MAX;
}

}  // namespace waystone::test
