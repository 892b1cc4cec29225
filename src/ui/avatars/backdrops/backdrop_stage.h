#pragma once

#include <optional>
#include <string>

#include "assets/loading/asset_internal_loader.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/input/events/pointer_event_data.h"
#include "engine/physics/physics.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/textures/render_texture.h"

namespace waystone {

/// What the two screen backdrops share: the root far out in the world that holds their scenes, the
/// texture their scene camera draws into, the one template load they wait for, and the tap that
/// looks into the scene. Main thread only.
class BackdropStage {
 public:
  static constexpr std::string_view c_RootName = "XQuorlinRenderer";
  static constexpr Vector3 c_RootPosition{5000, 0, 5000};

  /// A new root, kept across scene loads.
  static Handle<SceneObject> MakeRoot();
  /// A texture the size of the image's rectangle for the camera, shown by the image; the one made
  /// before goes back. None, and nothing shown, for an empty rectangle.
  void MakeTexture(Camera& camera, Handle<RawImage> image);
  void FreeTexture();
  Handle<RenderTexture> texture() const { return m_Texture; }

  /// Starts loading a template and calls `done` with the instance, or with none when the load
  /// fails or the name is unknown. A load already under way is dropped first.
  void Load(const std::string& name, Callback<void(Handle<SceneObject>)> done);
  /// Detaches from the pending load: its end calls nothing.
  void CancelLoad();
  bool isLoading() const { return static_cast<bool>(m_Loader); }

  /// The pointer seen by the interface camera, as a screen point of the scene camera, moved up by
  /// `offsetY`.
  static std::optional<Vector2> ScenePoint(const Camera& scene, const PointerEventData& event,
                                           float offsetY = 0);
  static std::optional<RaycastHit> Tap(const Camera& scene, Vector2 point);

  /// The engine's global fog.
  static void SetFog(bool on);

 private:
  void LoadDone(const LoadHandle& handle);

  Ref<RenderTexture> m_Texture;
  LoadHandle m_Loader;
  Callback<void(const LoadHandle&)> m_Listener;
  Callback<void(Handle<SceneObject>)> m_Done;
};

}  // namespace waystone
