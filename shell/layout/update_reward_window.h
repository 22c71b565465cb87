#pragma once
// The one-time reward window "UpdateRewardWindow" under `ui`: the birdlets' picture, what the
// gift is, and "Collect", which pays it (`GiveRewardForUpdate.GiveTheUpdateReward`). It opens
// at every start until the gift is taken; it sits under the tutorial, so a new player reads
// the tutorial first. Sets `reward.rewardWindow`.
namespace tw {

class GiveRewardForUpdate;
class SceneObject;

SceneObject& BuildUpdateRewardWindow(SceneObject& ui, GiveRewardForUpdate& reward);

}  // namespace tw
