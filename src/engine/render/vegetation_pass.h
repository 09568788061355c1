// Draws the plants of every VegetationLayers for one camera, after its
// surfaces: one instanced draw of crossed quads per kind, waved in the vertex
// shader, lit by the sun and the ambient light, cut out by the picture's alpha.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/scene_lighting.h"
#include "engine/render/shader.h"
#include "engine/render/view_setup.h"

namespace engine {

class VegetationLayers;

class VegetationPass {
 public:
  VegetationPass();
  ~VegetationPass();
  VegetationPass(const VegetationPass&) = delete;
  VegetationPass& operator=(const VegetationPass&) = delete;

  // The layers to draw this frame (those shown); forgets the others' buffers.
  void SetLayers(std::vector<VegetationLayers*> layers, float time);
  void Draw(const SceneLighting& lighting, const ViewSetup& setup);

 private:
  struct Buffers {
    std::uint64_t generation = ~0ull;
    std::vector<unsigned> vaos, instances;
  };
  void Upload(VegetationLayers& layers, Buffers& b);
  void Release(Buffers& b);

  Shader shader_;
  unsigned quad_ = 0, quadIndices_ = 0;
  unsigned contextId_ = 0;
  float time_ = 0;
  std::vector<VegetationLayers*> layers_;
  std::unordered_map<const VegetationLayers*, Buffers> buffers_;
};

}  // namespace engine
