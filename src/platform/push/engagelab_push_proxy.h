#pragma once

#include "engine/base/json.h"
#include "platform/push/app_push_manager.h"

namespace waystone {

/// Drives the push vendor's Android bridge. A failure there reaches the caller.
class EngagelabPushProxy final : public IAppPush {
 public:
  void InitPush(SceneObject& receiveMessageGo) override;
  /// As it was at the start.
  std::string GetRegistrationId() const override { return _registrationId; }
  std::string CallCommonFuc(const std::string& jsonStr) const override;
  void ShowLocalNotification(const std::string& notificationTitle,
                             const std::string& notificationContent) override;
  /// Skipped while the keys or the registration id are missing. The answer is only logged.
  void SendScheduleNotification(const std::string& time, const std::string& notificationTitle,
                                const std::string& notificationContent) override;
  /// The next of the ids that count on across runs, from 1.
  int GetNewMessageId();
  /// The vendor's schedule service under the configured REST address; empty without one.
  static std::string BaseScheduleUrl();

  /// From the bridge, or else from the configuration.
  std::string AppKey;
  std::string MasterSecret;

 private:
  std::string Credential(std::string_view mark, const std::string& fallback) const;

  std::string _registrationId;
  std::string _playerKey;
  int _messageId = 0;
};

/// The vendor's schedule requests and their authorisation.
struct EngagelabPushHelper {
  static constexpr int c_NoTimeToLive = -1;

  /// The push object: to those registration ids, or to all for none.
  static Json GetPushJsonData(const std::string& platform, const std::string& title,
                              const std::string& content, const std::vector<std::string>& toRegistrationId,
                              const std::string& requestId, int timeToLive);
  /// The push object as JSON text.
  static std::string GetPushContent(const std::string& platform, const std::string& title,
                                    const std::string& content,
                                    const std::vector<std::string>& toRegistrationId,
                                    const std::string& requestId, int timeToLive);
  static std::string GetSchedulePushContent(const std::string& name, const std::string& timeStr, int zoneType,
                                            const std::string& platform, const std::string& title,
                                            const std::string& content,
                                            const std::vector<std::string>& toRegistrationId,
                                            const std::string& requestId, int timeToLive);
  /// HTTP Basic, of the Latin-1 bytes.
  static std::string Authenticate(const std::string& username, const std::string& password);
  /// Posts the JSON; the outcome is only logged.
  static void SendHttpPostPush(const std::string& url, const std::string& content,
                               const std::string& username, const std::string& password);
};

}  // namespace waystone
