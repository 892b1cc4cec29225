/*
 * Puts a masking material on the graphic and writes the second texture coordinates that go with
 * it. OnStart makes the material once, from a shader chosen by the speed, so a later change of
 * sprite or speed does not reach it. ModifyMesh runs at mesh builds and gives a mask with a speed
 * coordinates from 0 to 1 over the image, and one without the mask sprite's own corners.
 */
#include "ui/controls/tiled/xmask.h"

#include "engine/canvas/graphics/image_graphic.h"
#include "scene/shaders/xshader.h"

namespace waystone {

namespace {

constexpr const char* c_RotateShader = "X_Shader/G_GUI/MaskRotate";
constexpr const char* c_GrayMaskShader = "X_Shader/G_GUI/MaskGray";
constexpr const char* c_GrayShader = "X_Shader/G_GUI/Gray";

}  // namespace

void XMask::OnStart() {
  MeshEffect::OnStart();
  const Handle<Shader> shader = XShader::GetShader(maskRotateSpeed > 0 ? c_RotateShader : c_GrayMaskShader);
  if (!shader) return;
  material = MakeAsset<Material>(shader);
  if (sprite) {
    material->SetTexture("_MaskTex", sprite->texture());
    if (maskRotateSpeed > 0) material->SetFloat("_RotateSpeed", maskRotateSpeed);
  }
  const Handle<Graphic> target = graphic();
  if (!target) return;
  const Ref<Material> current = target->material();
  // A graphic that the extensions grayed stays gray under the mask.
  if (current && current->shader() && current->shader()->name() == c_GrayShader)
    material->SetFloat("_Saturation", 0);
  target->set_material(material);
}

void XMask::OnDestroy() {
  if (material) material->DestroyImmediate();
  material = nullptr;
  MeshEffect::OnDestroy();
}

void XMask::ModifyMesh(VertexBuffer& mesh) {
  if (!isActiveAndEnabled() && graphic()) return;
  if (maskRotateSpeed != 0) return MapOwnUVs(mesh);
  MapCornersToSprite(mesh, sprite.Get());
}

void XMask::MapOwnUVs(VertexBuffer& mesh) const {
  const Handle<ImageGraphic> image = GetComponent<ImageGraphic>();
  if (!image || !image->overrideSprite()) return;
  const Vector4 uv = image->overrideSprite()->outerUV();
  const float width = uv.z - uv.x, height = uv.w - uv.y;
  if (width == 0 || height == 0) return;
  for (Vertex& vertex : mesh.vertices())
    vertex.uv2 = {(vertex.uv.x - uv.x) / width, (vertex.uv.y - uv.y) / height};
}

void MapCornersToSprite(VertexBuffer& mesh, const Sprite* sprite) {
  const Vector4 uv = sprite ? sprite->outerUV() : Vector4{};
  // The order must match the quad's vertices: bottom left, top left, top right, bottom right.
  const Vector2 corners[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
  for (int i = 0; i < 4 && i < mesh.vertexCount(); ++i) mesh.vertices()[i].uv2 = corners[i];
}

}  // namespace waystone
