/*
 * Adds a looping video player to the loading screen's canvas, with a still picture as its default
 * texture. The loading screen calls `ReadDefaultPicture` first and `_Open` only if that succeeds;
 * an error from the player later brings the child "scene" back.
 */
#include "boot/screens/default_loader_guimp4.h"

#include "core/extensions/engine_extension.h"
#include "core/logging/xlogger.h"
#include "core/utility/xfile_utility.h"
#include "engine/objects/time.h"

namespace waystone {

void DefaultLoaderGUIMP4::OnWake() {
  if (const Handle<SceneObject> screen = SceneObject::Find("DefaultLoaderGUI"))
    s_DefaultLoaderGUIMP4 = screen->GetComponent<DefaultLoaderGUIMP4>();
}

void DefaultLoaderGUIMP4::OnUpdate() {
  // Adds up the seconds since the start; an error stops the count.
  if (isPlayMP4) curPlayTime += Time::deltaTime();
}

bool DefaultLoaderGUIMP4::ReadDefaultPicture() {
  std::string error;
  // Read once and kept, so the second call, from `InitUI`, costs nothing.
  if (!m_DefaultPicture) m_DefaultPicture = XFileUtility::ReadStreamingTexture(s_defaultMP4Img, error);
  if (!m_DefaultPicture) XLogger::WARNING_Format("DefaultLoaderGUI::Load . {0}", error);
  return !!m_DefaultPicture;
}

void DefaultLoaderGUIMP4::_Open() {
  // `instanceObject` doubles as the mark that the set-up is done.
  if (!instanceObject) InitUI();
}

void DefaultLoaderGUIMP4::InitUI() {
  instanceObject = sceneObject();
  instanceTransform = transform();
  canvas = transform().Find("Canvas");
  progressSlider = GetComponentInChildren<Slider>(true);
  EngineExtension::SetActiveChild(transform(), "scene", false);

  s_VideoPlayer = canvas->sceneObject().GetOrAddComponent<XVideoPlayer>();
  s_VideoPlayer->onError = {this, &DefaultLoaderGUIMP4::onError};
  s_VideoPlayer->displayUi->scaleMode = VideoDisplay::ScaleMode::ScaleAndCrop;
  // Set before the file name is handed over, so that they already hold for the new file.
  s_VideoPlayer->isAutoPlay = s_VideoPlayer->isLoop = true;
  // A player that already has this file is started directly.
  s_VideoPlayer->fileName() == s_AssetNameMP4 ? s_VideoPlayer->PlayerPlay()
                                              : s_VideoPlayer->set_fileName(s_AssetNameMP4);
  if (!ReadDefaultPicture()) return;
  s_VideoPlayer->displayUi->defaultTexture = m_DefaultPicture;
  EngineExtension::SetActiveChild(*canvas, "Background", false);
}

void DefaultLoaderGUIMP4::onError() {
  isPlayMP4 = false;
  EngineExtension::SetActiveChild(transform(), "scene", true);
  // Hides the video's display, so that "scene", inactive since `InitUI`, takes its place.
  s_VideoPlayer->displayUi->set_enabled(false);
}

}  // namespace waystone
