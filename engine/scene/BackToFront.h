#pragma once

class QQuickWindow;

namespace brenzo {

// The scene is flat, so it is drawn back to front with neither a depth nor a stencil buffer. A software rasterizer
// would otherwise test and write a depth for every pixel that it fills, which costs about as much as the filling.
// Nothing clips to a turned or rounded shape, which would need the stencil.
void DrawBackToFront(QQuickWindow& window);

}  // namespace brenzo
