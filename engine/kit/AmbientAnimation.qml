import Kit.Native

// Endless, slow motion, at the ambient pace of the engine's clock: `AmbientAnimation on scale { from: 0.7; to: 1;
// duration: 800; backAndForth: true; running: visible }`. It stands still while a dialog covers the screen, unless it
// is `aboveCovers`.
AmbientAnimationSource {}
