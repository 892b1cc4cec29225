#pragma once

#include <string>

#include "engine/canvas/graphics/image_graphic.h"

namespace waystone {

/// An image that shows a picture file from the installed package's streaming folder or from the save
/// folder, read at once or by a routine (`async`). It draws nothing until a picture has been shown;
/// a later load replaces the sprite. A file that is missing shows nothing; one that cannot be read
/// or decoded is logged and leaves the image as it was. Main thread only.
class XImageFile final : public ImageGraphic {
 public:
  bool visible() const { return m_Visible; }
  void set_visible(bool visible);

  /// The name is relative to the folder, or an absolute path inside it; one that leaves it is an error.
  void LoadStreamingPath(const std::string& path);
  void LoadPersistentPath(const std::string& path);
  void LoadSync(const std::string& path, bool isStreaming);
  Routine LoadAsyncRoutine(std::string path);
  /// False, changing nothing, for bytes that are no PNG or JPEG picture.
  bool CreateSprite(std::string_view bytes);

  bool async = true;

 protected:
  void OnWake() override;
  void OnPopulateMesh(VertexBuffer& mesh) override;

 private:
  static constexpr int c_PollMilliseconds = 10;

  void Load(const std::string& folder, const std::string& path, bool isStreaming);
  void ReadThroughRequest(const std::string& path);
  void ShowBytes(const std::string& bytes, std::string_view source);

  bool m_Visible = true;
};

}  // namespace waystone
