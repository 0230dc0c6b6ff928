#pragma once

#include <private/qsgtexturematerial_p.h>

namespace brenzo {

// A material for an opaque texture that is written over what lies below instead of blended with it. The scene has no
// depth buffer, and so the renderer blends all that it draws, opaque or not; a blended picture costs a software
// rasterizer a read of every pixel below as well.
// The shader it builds on, Qt's own for an opaque texture, has a private header only (qsgtexturematerial_p.h, the one
// private header that the app includes). It holds only for the Qt that it comes with, and was checked against Qt 6.4.2:
// with another Qt, look here first. The public way would be a material with shaders of our own, compiled by Qt's
// shader tools, which the build does not otherwise need.
class UnblendedTextureMaterial : public QSGOpaqueTextureMaterial {
 public:
  QSGMaterialType* type() const override;
  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
};

}  // namespace brenzo
