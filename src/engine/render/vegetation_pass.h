// Draws the plants of every VegetationLayers for one camera, after its
// surfaces: crossed quads waved in the vertex shader, lit by the sun and the
// ambient light, cut out by the picture's alpha. The kinds whose pictures
// share a size and sampling go in one instanced draw (their pictures the
// layers of one array texture), with only the cells the view can reach,
// nearest first (VegetationCells).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/scene_lighting.h"
#include "engine/render/shader.h"
#include "engine/render/texture_array.h"
#include "engine/render/vegetation_cells.h"
#include "engine/render/view_setup.h"

namespace engine {

class VegetationLayers;

class VegetationPass {
 public:
  // Kinds drawn together at most (the shader's colour tables).
  static constexpr int kMostKindsPerDraw = 16;

  VegetationPass();
  ~VegetationPass();
  VegetationPass(const VegetationPass&) = delete;
  VegetationPass& operator=(const VegetationPass&) = delete;

  // The layers to draw this frame (those shown); forgets the others' buffers.
  void SetLayers(std::vector<VegetationLayers*> layers, float time);
  void Draw(const SceneLighting& lighting, const ViewSetup& setup);

 private:
  // Kinds drawn together, by their index in the layers.
  struct Group {
    std::vector<int> kinds;
    std::unique_ptr<TextureArray> pictures = std::make_unique<TextureArray>();
    std::unique_ptr<VegetationCells> cells;
  };
  struct Plants {
    std::uint64_t generation = ~0ull;
    std::vector<int> drawn;  // each kind's DrawnCount when the cells were made
    std::vector<Group> groups;
  };
  // An instance buffer and its vertex array, one for each draw of a frame,
  // so that no draw waits for the one before to be done with its buffer.
  struct Stream {
    unsigned vao = 0, instances = 0;
  };
  void Prepare(VegetationLayers& layers, Plants& p);
  Stream& NextStream();

  Shader shader_;
  unsigned quad_ = 0, quadIndices_ = 0;
  unsigned contextId_ = 0;
  float time_ = 0;
  std::vector<VegetationLayers*> layers_;
  std::unordered_map<const VegetationLayers*, Plants> plants_;
  std::vector<Stream> streams_;
  std::size_t streamsUsed_ = 0;
  std::vector<float> order_;  // the instance data of the draw being made
};

}  // namespace engine
