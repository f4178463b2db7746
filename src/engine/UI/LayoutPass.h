#pragma once

namespace engine {

class FontMetrics;
class GameObject;

// Sizes and places what layouts own: content fitters, grids, vertical layouts and scroll contents,
// parents before children.
void RunLayout(GameObject& root, FontMetrics& metrics);

} // namespace engine
