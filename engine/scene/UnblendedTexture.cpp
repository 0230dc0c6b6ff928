/*
 * Gives the material a shader that turns blending off in the pipeline state.
 */
#include "engine/scene/UnblendedTexture.h"

#include <utility>

namespace brenzo {
namespace {

class UnblendedTextureShader : public QSGOpaqueTextureMaterialRhiShader {
 public:
  // Without this flag the renderer does not call updateGraphicsPipelineState.
  UnblendedTextureShader() { setFlag(UpdatesGraphicsPipelineState); }

  bool updateGraphicsPipelineState(RenderState&, GraphicsPipelineState* state, QSGMaterial*, QSGMaterial*) override {
    // The old value tells whether the state changed.
    return std::exchange(state->blendEnable, false);
  }
};

}  // namespace

QSGMaterialType* UnblendedTextureMaterial::type() const {
  // One type for all these materials, apart from the base material's, so that they share this
  // shader.
  static QSGMaterialType type;
  return &type;
}

QSGMaterialShader* UnblendedTextureMaterial::createShader(QSGRendererInterface::RenderMode) const {
  return new UnblendedTextureShader;
}

}  // namespace brenzo
