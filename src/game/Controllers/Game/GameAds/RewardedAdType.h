#pragma once

// What the rewarded advertisement being shown pays for.
enum class RewardedAdType { repeatTheLevel = 1, extraTokens = 2 };
