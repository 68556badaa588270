/*
 * Hides and restores parts of one combined mesh by moving their vertices. Each mbDummyMeshFillter
 * knows the vertex range of its part and asks the shared mbCombinedMeshController to collapse it.
 * The controller edits its own vertex array and passes it to the shown mesh on its next update,
 * while Revive writes the saved original at once.
 */
#include "battle/effects/combined_mesh.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace Braxo::Play {

void mbCombinedMeshController::onStart() {
    meshFilter = getComponent<MeshHolder>();
    // Revive copies this array over vertices whole, so org_mesh needs the same vertex order as the
    // shown mesh for the part ranges to keep fitting.
    if (const Mesh* original = org_mesh.get()) save_vertices = original->vertices();
    if (meshFilter)
        if (auto shown = meshFilter->mesh()) vertices = shown->vertices();
}

void mbCombinedMeshController::onUpdate() {
    // Changes from several parts in one frame are gathered into a single write to the mesh.
    if (!modified) return;
    modified = false;
    WriteBack();
}

void mbCombinedMeshController::WriteBack() {
    if (!meshFilter) return;
    if (auto shown = meshFilter->mesh()) shown->setVertices(vertices);
}

// Moves the range to one point, which leaves its triangles without area. The range is cut to the
// array: with 100 vertices, start 95 and length 10 change only 95 to 99.
void mbCombinedMeshController::ModifyVertices(int start, int length, Vector3 val) {
    const int size = static_cast<int>(vertices.size());
    const int from = std::max(start, 0);
    const int to = std::min(start + length, size);
    for (int i = from; i < to; ++i) vertices[static_cast<size_t>(i)] = val;
    modified = true;
}

// Restores every part together, not a single one; with either array empty it does nothing.
void mbCombinedMeshController::Revive() {
    if (vertices.empty() || save_vertices.empty()) return;
    vertices = save_vertices;
    modified = true;
    WriteBack();
}

void mbCombinedMeshController::describe(Type<mbCombinedMeshController>& type) {
    type.link("meshFilter", &mbCombinedMeshController::meshFilter);
    type.link("org_mesh", &mbCombinedMeshController::org_mesh);
    type.field("save_vertices", &mbCombinedMeshController::save_vertices);
    type.field("vertices", &mbCombinedMeshController::vertices);
    type.field("modified", &mbCombinedMeshController::modified);
    type.method("Revive", &mbCombinedMeshController::Revive);
}

// The part's own renderer and mesh holder are removed, so that it is drawn only through the
// combined mesh and can vanish there.
void mbDummyMeshFillter::onStart() {
    if (auto renderer = getComponent<MeshRenderer>()) destroyImmediate(Ref<Object>(renderer));
    if (auto holder = getComponent<MeshHolder>()) destroyImmediate(Ref<Object>(holder));
    if (meshObject) combinedMeshController = meshObject->getComponent<mbCombinedMeshController>();
}

// Does nothing when no controller was found.
void mbDummyMeshFillter::Vanish() {
    if (auto controller = combinedMeshController.get())
        controller->ModifyVertices(startIndex, Length, VANISH_POS);
}

void mbDummyMeshFillter::describe(Type<mbDummyMeshFillter>& type) {
    type.field("startIndex", &mbDummyMeshFillter::startIndex);
    type.field("Length", &mbDummyMeshFillter::Length);
    type.link("meshObject", &mbDummyMeshFillter::meshObject);
    type.link("combinedMeshController", &mbDummyMeshFillter::combinedMeshController);
    type.method("Vanish", &mbDummyMeshFillter::Vanish);
}

}  // namespace Braxo::Play
