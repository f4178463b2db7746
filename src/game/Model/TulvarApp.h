#pragma once

// The maker's other games that the other-game button advertises. A name is part of a saved key,
// of the remote counter's path and of the picture's path.
enum class TulvarApp { moplesh = 0, zintaro = 1 };
