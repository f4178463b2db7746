#pragma once

// The kind of an end-of-term dialog.
enum class TermDialogType { termWin = 0, gameWin = 1, loss = 2 };
