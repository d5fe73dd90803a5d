// The block geometry kernel and scene snapshots: what other subsystems call.
#pragma once

// Empties the scene.
void ResetScene();
// The geometry state words to their start values.
void InitGeoState();
