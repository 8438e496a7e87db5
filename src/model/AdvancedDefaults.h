#pragma once

class AdvancedObject;

namespace AdvancedDefaults {

// Puts the advanced pages' initial values into a record (quantiser range 3 to
// 52, squish 0.5, I-frame factor 0.8, x264 and x265 strengths at 1, "Auto"
// look-ahead and GOP, ...): what a new item and the shipped presets start from.
// A record made by its constructor keeps 0 in these fields, which would ask
// ffmpeg for a quantiser of 0.
void apply(AdvancedObject &record);

} // namespace AdvancedDefaults
