#pragma once

#include "platform/push/app_push_manager.h"

namespace waystone {

/// Drives the push vendor's Android bridge. A failure there reaches the caller.
class EngagelabPushProxy final : public IAppPush {
 public:
  void InitPush(SceneObject& receiveMessageGo) override;
  /// As it was at the start.
  std::string GetRegistrationId() const override { return _registrationId; }
  std::string CallCommonFuc(const std::string& jsonStr) const override;

  /// From the bridge, or else from the configuration.
  std::string AppKey;
  std::string MasterSecret;

 private:
  std::string Credential(std::string_view mark, const std::string& fallback) const;

  std::string _registrationId;
};

}  // namespace waystone
