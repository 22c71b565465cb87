#pragma once
// The Studio's rewards: the tasks and prize-wheel buttons beside the coins and their windows.
namespace tw {

struct StudioScreenParts;

void BuildStudioRewards(StudioScreenParts& parts);

}  // namespace tw
