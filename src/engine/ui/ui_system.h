// The UI's place in the engine's frame: pointer events in the input stage (after the input itself),
// layout in the layout stage, and the canvases drawn over each camera's pass and over the screen.
#pragma once

namespace Braxo {

class Engine;
class Graphics;
class Camera;
class QuadBatch;

// Registers the input and UI stages with the engine, and the drawing of canvases with `graphics`
// when there is one.
void installUi(Engine& engine, Graphics* graphics = nullptr);

// Makes every UI component known to creation by class name ("Braxo.Button").
void registerUiTypes();

namespace detail {
// Lays out every enabled root canvas: canvas sizes, anchors, groups and fitters.
void layoutCanvases();
// Draws the canvases of a camera's pass, or with no camera the overlay canvases.
void drawCanvases(Camera* camera, QuadBatch& batch);
}  // namespace detail

}  // namespace Braxo
