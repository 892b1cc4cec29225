/*
 * Plays the part of the game behind the scripts, so that a test can read back which script actions
 * were asked for. DoLuaAction is the one override with an effect: it appends a line to heard, in
 * the order of the calls. The others return at once with an empty, null or false result where one
 * is due, so the callbacks handed to them are never run.
 */
#pragma once

#include <string>
#include <vector>

#include "story/bridge/xs_interface.h"

namespace waystone::test {

/// A game interface that notes the script actions it is asked for, as "NAME code", and does nothing else.
class RecordingGame final : public XSInterface::GameInterface {
 public:
  std::vector<std::string> heard;

  void LoadAsset(const std::string&, AssetCallback) override {}
  Routine LoadStoryPartRoutine(std::shared_ptr<PartInfo>, PartCallback) override { return {}; }
  void DestroyAsset(Handle<Object>, float) override {}
  bool CacheContainsRawObject(const std::string&) override { return false; }
  bool CacheContainsRawObject(Handle<Object>) override { return false; }
  Handle<Object> CacheInstantiateRawObject(const ClassInfo*, const std::string&, Handle<Transform>) override {
    return nullptr;
  }
  void CallEntityFunction(const std::string&, std::optional<std::vector<LuaValue>>, bool) override {}
  Handle<Object> FindXSceneObject(const ClassInfo*, const std::string&) override { return nullptr; }
  void SetAvatarPartMatQuality(Handle<SceneObject>, bool) override {}
  void SetBloomQuality(Handle<SceneObject>, bool) override {}
  void AddCastShadow(Handle<Renderer>, bool) override {}
  void RemoveCastShadow(Handle<Renderer>, bool) override {}
  void ChangeWeather(int, int) override {}
  // The cast drops a fraction, so code 3.0 with type ASK is noted as "ASK 3", and a test can
  // compare whole strings.
  void DoLuaAction(double actionCode, const std::string& type) override {
    heard.push_back(type + " " + std::to_string(static_cast<int>(actionCode)));
  }
  void ChangeTextToRichText(const std::string&, Handle<SceneObject>) override {}
  void AddTouchDrag(Handle<SceneObject>, Callback<void(PointerEventData&)>) override {}
  void AddTouchPinch(Handle<SceneObject>, Callback<void(float)>) override {}
  void AddNoDrawingView(Handle<SceneObject>) override {}
  Color GetUintToColor(uint32_t) override { return {}; }
};

}  // namespace waystone::test
