/*
 * Times a frame of 1,000 quads in 10 materials drawn by the engine, against a loop of bare GL
 * calls for the same draws. AddBatch creates the scene objects and notes the GL names and matrices
 * that the loop will need. One engine frame runs before the comparison, to check the number of
 * draws and to leave the GL state that the bare loop relies on.
 */
#include <GLES3/gl3.h>

#include "bench/bench.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

constexpr int c_Meshes = 1000;
constexpr int c_Materials = 10;
constexpr int c_Columns = 40;
// So small a target keeps the cost of filling pixels low.
constexpr int c_TargetSize = 16;

struct BareDraw {
  GLuint vertexArray;
  Matrix4x4 model;
};

/// The draws of one material, with everything worked out ahead.
struct BareBatch {
  Color color;
  GLuint texture;
  std::vector<BareDraw> draws;
};

// Reads back the name of what was bound last, so it must directly follow the Bind in question.
GLuint Bound(GLenum binding) {
  GLint name = 0;
  glGetIntegerv(binding, &name);
  return name;
}

BareBatch AddBatch(int number, const Mesh& shape, const Camera& camera) {
  const Ref<Material> material = MakeAsset<Material>(Shader::Find("Lit"));
  material->set_color({static_cast<float>(number) / c_Materials, 1, 1});
  material->set_mainTexture(MakeAsset<Texture2D>(Image(4, 4, Color::white)));
  material->mainTexture()->Bind();
  BareBatch batch{material->color(), Bound(GL_TEXTURE_BINDING_2D)};
  // Takes every tenth mesh: batch 3 holds 3, 13 and so on to 993, a hundred in all. Mesh 93 stands
  // at row 2, column 13.
  for (int index = number; index < c_Meshes; index += c_Materials) {
    auto& renderer = SceneObject::Create("mesh").AddComponent<MeshRenderer>();
    const auto [row, column] = std::div(index, c_Columns);
    renderer.transform().set_position({static_cast<float>(column), static_cast<float>(row), 0});
    renderer.set_sharedMaterial(material);
    renderer.sharedMesh = shape.Clone();
    renderer.sharedMesh->Bind();
    // The matrices are relative to the camera, which must therefore be in place before any batch
    // is made. Mesh 0 ends up at (-20, -12, 50).
    const Vector3 relative = renderer.transform().position() - camera.transform().position();
    batch.draws.push_back({Bound(GL_VERTEX_ARRAY_BINDING), Matrix4x4::TRS(relative, {}, Vector3::one)});
  }
  return batch;
}

}  // namespace

BENCHMARK(render) {
  auto& camera = SceneObject::Create("camera").AddComponent<Camera>();
  // In front of the middle of the grid, which spans 0 to 39 across and 0 to 24 up.
  camera.transform().set_position({20, 12, -50});
  camera.targetTexture = MakeAsset<RenderTexture>(c_TargetSize, c_TargetSize, 24);
  // The cheapest mesh there is, so that the time is that of issuing.
  const Mesh& quad = PrimitiveMesh(PrimitiveType::Quad);
  std::vector<BareBatch> batches;
  for (int number = 0; number < c_Materials; ++number) batches.push_back(AddBatch(number, quad, camera));

  const auto frame = [] {
    test::RunFrames();
    // Waits until GL has carried out the commands. Both sides end this way, so neither leaves work
    // for the other's time.
    glFinish();
  };
  frame();
  // A culled or merged mesh would make the two sides unequal, so any other count stops the
  // benchmark.
  if (Graphics::drawCalls() != c_Meshes) throw Error("{0} meshes were drawn", Graphics::drawCalls());

  // It goes on with the program, the target and the state that the frame left.
  const GLuint program = Bound(GL_CURRENT_PROGRAM);
  const GLint model = glGetUniformLocation(program, "_Model"),
              color = glGetUniformLocation(program, "_Color");
  const auto bareLoop = [&] {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (const BareBatch& batch : batches) {
      // Reads four floats from r onwards, so the colour's components must lie side by side.
      glUniform4fv(color, 1, &batch.color.r);
      glBindTexture(GL_TEXTURE_2D, batch.texture);
      for (const BareDraw& draw : batch.draws) {
        glBindVertexArray(draw.vertexArray);
        // Passed without transposing, as the matrix is stored by columns.
        glUniformMatrix4fv(model, 1, false, &draw.model.columns[0].x);
        // The null pointer is an offset of zero into the index buffer that belongs to the bound
        // vertex array.
        glDrawElements(GL_TRIANGLES, Count(quad.indices()), GL_UNSIGNED_INT, nullptr);
      }
    }
    glFinish();
  };
  bench::Compare("render: 1,000 meshes, 10 materials", 1, frame, bareLoop, 2);
  bench::ExpectNoAllocation("render: steady frame", frame);
}

}  // namespace waystone
