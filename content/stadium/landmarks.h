#pragma once
// The pieces that tell the grounds apart beyond their stands: a brick pavilion, the
// frame of an old gasholder looming over the stands, a tree-lined river bank at an open
// end. Each adds its parts to the ground's merged batches.
#include "content/stadium/stadium.h"
#include "content/stadium/static_batch.h"
#include "platform/render/mesh_shapes.h"

namespace content {

struct LandmarkMaterials {
    engine::MaterialPtr solid;    // vertex-coloured, single-sided
    engine::MaterialPtr twoSided; // vertex-coloured, seen from both sides
    engine::MaterialPtr water;    // the river
    engine::MaterialPtr seats;    // the stands' material, for the pavilion's terraces
};

// A pavilion centred on `degrees` with terraces in front; returns the terraces' shape so
// the crowd can fill them.
engine::shapes::StandShape addPavilion(StaticBatch& seating, StaticBatch& buildings,
                                       const LandmarkMaterials& m, const StadiumLook& look,
                                       float degrees);
void addGasholder(StaticBatch& batch, const LandmarkMaterials& m, const StadiumLook& look,
                  float degrees);
void addRiverEnd(StaticBatch& batch, const LandmarkMaterials& m, const StadiumLook& look);

} // namespace content
